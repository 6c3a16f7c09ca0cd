#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "NkLibs/Fix64/Wrapping.h"
#include "foundation/Culture.h"
#include "foundation/Decimal.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

/// The number of the lockstep simulation: a signed 64-bit raw value that holds the number times 2^32.
///
/// Every operation is integer arithmetic and gives the same bits on every device. Those bits are the
/// contract, down to how a result is rounded, which value it saturates to and which operand stands on the
/// left. Only `*` and the conversion from Decimal throw; nothing is undefined.
class fix64 {
 public:
  static constexpr int NUM_BITS = 64;
  static constexpr int FRACTIONAL_PLACES = 32;
  static constexpr std::uint64_t HIGH_32BIT = 0xFFFFFFFF00000000;
  static constexpr std::uint64_t LOW_32BIT = 0x00000000FFFFFFFF;

  // Raw values: pass them through FromRaw.
  static constexpr std::int64_t MAX_VALUE = std::numeric_limits<std::int64_t>::max();
  static constexpr std::int64_t MIN_VALUE = std::numeric_limits<std::int64_t>::min();
  static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
  static constexpr std::int64_t TEN = 10 * ONE;
  static constexpr std::int64_t HALF = ONE / 2;
  static constexpr std::int64_t PI_TIMES_2 = 0x6487ED511;
  static constexpr std::int64_t PI = 0x3243F6A88;
  static constexpr std::int64_t PI_OVER_2 = 0x1921FB544;
  static constexpr std::int64_t LN2 = 0xB17217F7;
  static constexpr std::int64_t LOG2MAX = 31 * ONE;
  static constexpr std::int64_t LOG2MIN = -32 * ONE;

  static constexpr int LUT_SIZE = PI_OVER_2 >> 15;
  /// The raw sines and tangents of a quarter turn in even steps, both ends included.
  static const std::int64_t SinLut[LUT_SIZE], TanLut[LUT_SIZE];

  /// 2^-32, the step between two values.
  static constexpr NkBase::Decimal Precision{2328306436538696289, 28};
  static const fix64 Zero, Half, One, Ten;
  /// These lie just inside the raw extremes, which are max_value() and min_value().
  static const fix64 MaxValue, MinValue;
  /// Ordinary raw values: no operator recognises or propagates them.
  static const fix64 PositiveInfinity, NegativeInfinity, NaN;
  /// The nearest values to 10^-1 ... 10^-8. Epsilon is EN3.
  static const fix64 EN1, EN2, EN3, EN4, EN5, EN6, EN7, EN8, Epsilon;
  static const fix64 Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv, Deg2Rad, Rad2Deg;
  /// Table steps per radian.
  static const fix64 LutInterval;
  static const fix64 Log2Max, Log2Min, Ln2;

  static constexpr fix64 max_value() { return FromRaw(MAX_VALUE); }
  static constexpr fix64 min_value() { return FromRaw(MIN_VALUE); }

  constexpr fix64() = default;

  /// Takes a number, never a raw value. All but its low 32 bits are lost.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  constexpr fix64(T value) : _serializedValue(static_cast<std::int64_t>(value) << FRACTIONAL_PLACES) {}

  /// Truncates toward zero and saturates to the raw extremes. NaN gives zero, and a value whose product with
  /// 2^32 is +infinity in its own precision gives min_value().
  constexpr fix64(float value) : _serializedValue(Truncate(value * 0x1p32f)) {}
  constexpr fix64(double value) : _serializedValue(Truncate(value * 0x1p32)) {}

  /// Truncates toward zero. A value out of range is a std::overflow_error.
  explicit fix64(const NkBase::Decimal& value);

  /// value / radio, truncated toward zero and wrapping. A zero radio gives zero.
  constexpr fix64(int value, int radio)
      : _serializedValue(radio == 0 ? 0 : static_cast<std::int64_t>(__int128_t{value} * ONE / radio)) {}

  /// value / radio as `/` rounds it.
  static constexpr fix64 GetValue(int value, int radio) { return fix64(value) / fix64(radio); }
  static constexpr fix64 FromFloat(float value) { return value; }
  static constexpr fix64 FromRaw(std::int64_t raw) {
    fix64 result;
    result._serializedValue = raw;
    return result;
  }

  constexpr std::int64_t RawValue() const { return _serializedValue; }
  /// The conversions to integers give the floor.
  constexpr int AsInt() const { return static_cast<int>(AsLong()); }
  constexpr std::int64_t AsLong() const { return _serializedValue >> FRACTIONAL_PLACES; }
  constexpr float AsFloat() const { return static_cast<float>(_serializedValue) * 0x1p-32f; }
  constexpr double AsDouble() const { return static_cast<double>(_serializedValue) * 0x1p-32; }
  NkBase::Decimal AsDecimal() const;

  constexpr explicit operator int() const { return AsInt(); }
  constexpr explicit operator std::int64_t() const { return AsLong(); }
  constexpr explicit operator float() const { return AsFloat(); }
  constexpr explicit operator double() const { return AsDouble(); }
  explicit operator NkBase::Decimal() const { return AsDecimal(); }

  static constexpr float ToFloat(fix64 value) { return value.AsFloat(); }
  static constexpr int ToInt(fix64 value) { return value.AsInt(); }
  static constexpr int Floor2Int(fix64 value) { return Floor(value).AsInt(); }
  static constexpr int RoundFloor2Int(fix64 value) { return RoundFloor(value).AsInt(); }
  static constexpr int Ceiling2Int(fix64 value) { return Ceiling(value).AsInt(); }
  /// The floor, or the next integer when the value lies less than EN3 below it.
  static constexpr int SafeToInt(fix64 value);

  /// Sums and differences wrap.
  friend constexpr fix64 operator+(fix64 x, fix64 y) {
    return FromRaw(Wrapping::Add(x.RawValue(), y.RawValue()));
  }
  friend constexpr fix64 operator-(fix64 x, fix64 y) {
    return FromRaw(Wrapping::Subtract(x.RawValue(), y.RawValue()));
  }

  /// min_value() gives MaxValue.
  constexpr fix64 operator-() const {
    return _serializedValue == MIN_VALUE ? MaxValue : FromRaw(-_serializedValue);
  }

  /// Floors the exact product. One that is out of range either saturates to a raw extreme or is a
  /// std::overflow_error, depending on the bits it wraps to; a few just inside the range throw too.
  friend constexpr fix64 operator*(fix64 x, fix64 y) {
    if (IsProductSmall(x, y)) [[likely]] {
      return FastMul(x, y);
    }
    const auto [product, throws] = MultiplyLarge(x, y, max_value(), min_value());
    if (throws) ThrowOverflow();
    return FromRaw(product);
  }

  /// Rounds halves away from zero and saturates to MaxValue or MinValue.
  /// A zero divisor gives -1. Lockstep peers rely on that, so it is not an error.
  friend constexpr fix64 operator/(fix64 x, fix64 y) {
    const bool negative = SignsDiffer(x, y);
    const std::uint64_t dividend = Wrapping::Magnitude(x.RawValue());
    const std::uint64_t divisor = Wrapping::Magnitude(y.RawValue());
    if (dividend >> 31 >= divisor) [[unlikely]] {
      if (divisor == 0) return -1;
      return negative ? MinValue : MaxValue;
    }
    const auto doubled = static_cast<std::uint64_t>((__uint128_t{dividend} << 33) / divisor);
    return FromRaw(Wrapping::NegateIf(negative, static_cast<std::int64_t>((doubled + 1) >> 1)));
  }

  /// The remainder has the sign of x. A zero divisor gives x.
  friend constexpr fix64 operator%(fix64 x, fix64 y) {
    if (y.RawValue() == 0) return x;
    return FromRaw(y.RawValue() == -1 ? 0 : x.RawValue() % y.RawValue());
  }

  constexpr fix64& operator+=(fix64 y) { return *this = *this + y; }
  constexpr fix64& operator-=(fix64 y) { return *this = *this - y; }
  constexpr fix64& operator*=(fix64 y) { return *this = *this * y; }
  constexpr fix64& operator/=(fix64 y) { return *this = *this / y; }
  constexpr fix64& operator%=(fix64 y) { return *this = *this % y; }
  constexpr fix64& operator++() { return *this += 1; }
  constexpr fix64& operator--() { return *this -= 1; }
  constexpr fix64 operator++(int) { return ++*this - 1; }
  constexpr fix64 operator--(int) { return --*this + 1; }

  /// The Fast forms wrap.
  static constexpr fix64 FastAdd(fix64 x, fix64 y) { return x + y; }
  static constexpr fix64 FastSub(fix64 x, fix64 y) { return x - y; }
  static constexpr fix64 FastMod(fix64 x, fix64 y) { return x % y; }
  static constexpr fix64 FastMul(fix64 x, fix64 y) {
    return FromRaw(static_cast<std::int64_t>(WideProduct(x, y) >> FRACTIONAL_PLACES));
  }
  static constexpr fix64 FastAbs(fix64 value) { return value < 0 ? 0 - value : value; }

  /// These two saturate to the raw extremes.
  static constexpr fix64 OverflowAdd(fix64 x, fix64 y) {
    if (SignsDiffer(x, y) || !SignsDiffer(x, x + y)) return x + y;
    return x > 0 ? max_value() : min_value();
  }
  static constexpr fix64 OverflowSub(fix64 x, fix64 y) {
    if (!SignsDiffer(x, y) || !SignsDiffer(x, x - y)) return x - y;
    return x >= 0 ? max_value() : min_value();
  }

  /// Gives MaxValue or MinValue wherever `*` saturates or throws.
  static constexpr fix64 OverflowMul(fix64 x, fix64 y) {
    return IsProductSmall(x, y) ? FastMul(x, y) : FromRaw(MultiplyLarge(x, y, MaxValue, MinValue).raw);
  }

  static constexpr fix64 Floor(fix64 value) { return value.AsInt(); }
  /// Rounding up wraps at the top of the range, here and below.
  static constexpr fix64 Ceiling(fix64 value) { return Floor(value + FromRaw(ONE - 1)); }
  /// Halves go to the even neighbour.
  static constexpr fix64 Round(fix64 value) { return Floor(value + FromRaw(HALF - 1 + (value.AsInt() & 1))); }
  /// The floor, or the next integer when the value lies less than EN4 below it.
  static constexpr fix64 RoundFloor(fix64 value);

  /// min_value() gives MaxValue.
  static constexpr fix64 Abs(fix64 value) { return value < 0 ? -value : value; }
  static constexpr int Sign(fix64 value) { return value.CompareTo(0); }
  /// Whether the value is within EN6 of zero.
  static constexpr bool IsZero(fix64 value);
  static constexpr bool IsInfinity(fix64 value);
  static constexpr bool IsNaN(fix64 value);

  /// The nearest root below 2^30; from there up its last bits may be off. A negative value gives zero.
  static fix64 Sqrt(fix64 value);

  /// Folds a raw angle into [0, PI_OVER_2). The flags tell whether its sine is read from the far end of the
  /// table, and whether it is negated.
  static std::int64_t ClampSinValue(std::int64_t angle, bool& flipHorizontal, bool& flipVertical);
  /// The nearest table entry. All angles are in radians.
  static fix64 Sin(fix64 x);
  static fix64 Cos(fix64 x);
  /// These two save a multiplication, and may land on a neighbouring entry.
  static fix64 FastSin(fix64 x);
  static fix64 FastCos(fix64 x);
  /// Interpolates between two table entries.
  static fix64 Tan(fix64 x);
  /// In [-PiOver2, PiOver2].
  static fix64 Atan(fix64 z);
  /// Coarse: off by up to 0.005. A coordinate for which IsZero holds counts as zero.
  static fix64 Atan2(fix64 y, fix64 x);
  /// These two clamp x to [-1, 1].
  static fix64 Acos(fix64 x);
  static fix64 Asin(fix64 x);

  friend constexpr auto operator<=>(fix64, fix64) = default;
  constexpr bool Equals(fix64 other) const { return *this == other; }
  /// -1, 0 or 1.
  constexpr int CompareTo(fix64 other) const { return (*this > other) - (*this < other); }
  constexpr int GetHashCode() const { return static_cast<int>(_serializedValue ^ (_serializedValue >> 32)); }

  /// The text of AsFloat(); see NkBase::FormatNumber.
  std::string ToString(std::string_view format = {}) const;
  std::string ToString(const NkBase::Culture& culture) const;

 private:
  struct LargeProduct {
    std::int64_t raw;
    bool throws;
  };

  static constexpr std::int64_t Truncate(double scaled) {
    constexpr double LIMIT = 0x1p63;
    if (scaled > -LIMIT && scaled < LIMIT) return static_cast<std::int64_t>(scaled);
    if (scaled < 0 || scaled == std::numeric_limits<double>::infinity()) return MIN_VALUE;
    return scaled > 0 ? MAX_VALUE : 0;
  }

  static constexpr fix64 FloorWithin(fix64 value, fix64 tolerance) {
    return Floor(value + tolerance - FromRaw(1));
  }

  static constexpr bool SignsDiffer(fix64 x, fix64 y) { return (x.RawValue() ^ y.RawValue()) < 0; }
  static constexpr __int128_t WideProduct(fix64 x, fix64 y) {
    return __int128_t{x.RawValue()} * y.RawValue();
  }

  /// Whether the product lies in [-2^30, 2^30), where none of MultiplyLarge's tests can fire.
  static constexpr bool IsProductSmall(fix64 x, fix64 y) {
    return static_cast<std::uint64_t>(WideProduct(x, y) >> 64) + (1U << 30) < (1U << 31);
  }

  /// Multiplies by halves. The overflow tests look at the partial products, so they are not exact, and their
  /// order decides between saturating and throwing.
  [[gnu::cold]] static constexpr LargeProduct MultiplyLarge(fix64 x, fix64 y, fix64 max, fix64 min) {
    const std::int64_t xlo = x.RawValue() & (ONE - 1), xhi = x.AsLong();
    const std::int64_t ylo = y.RawValue() & (ONE - 1), yhi = y.AsLong();
    const std::int64_t hihi = xhi * yhi;

    bool overflow = false;
    auto sum = static_cast<std::int64_t>((Wrapping::Bits(xlo) * Wrapping::Bits(ylo)) >> FRACTIONAL_PLACES);
    sum = AddOverflowHelper(sum, xlo * yhi, overflow);
    sum = AddOverflowHelper(sum, xhi * ylo, overflow);
    sum = AddOverflowHelper(sum, hihi << FRACTIONAL_PLACES, overflow);

    const bool negative = SignsDiffer(x, y);
    const std::int64_t limit = (negative ? min : max).RawValue();
    if (negative ? sum > 0 : sum < 0 || (overflow && x > 0)) return {limit, false};
    if (hihi < -ONE || hihi >= ONE) return {limit, true};

    const fix64 lesser = x < y ? x : y, greater = x < y ? y : x;
    return {sum > lesser.RawValue() && lesser < -1 && greater > 1 ? limit : sum, false};
  }

  /// Sets `overflow` on a carry into the sign bit.
  static constexpr std::int64_t AddOverflowHelper(std::int64_t x, std::int64_t y, bool& overflow) {
    const std::int64_t sum = Wrapping::Add(x, y);
    overflow |= (x ^ y ^ sum) < 0;
    return sum;
  }

  [[noreturn]] static void ThrowOverflow();

  std::int64_t _serializedValue = 0;
};

inline constexpr fix64 fix64::Zero = 0;
inline constexpr fix64 fix64::Half = FromRaw(HALF);
inline constexpr fix64 fix64::One = FromRaw(ONE);
inline constexpr fix64 fix64::Ten = FromRaw(TEN);
inline constexpr fix64 fix64::MaxValue = FromRaw(MAX_VALUE - 1);
inline constexpr fix64 fix64::MinValue = FromRaw(MIN_VALUE + 2);
inline constexpr fix64 fix64::PositiveInfinity = FromRaw(MAX_VALUE);
inline constexpr fix64 fix64::NegativeInfinity = FromRaw(MIN_VALUE + 1);
inline constexpr fix64 fix64::NaN = FromRaw(MIN_VALUE);
inline constexpr fix64 fix64::EN1 = One / 10;
inline constexpr fix64 fix64::EN2 = One / 100;
inline constexpr fix64 fix64::EN3 = One / 1'000;
inline constexpr fix64 fix64::EN4 = One / 10'000;
inline constexpr fix64 fix64::EN5 = One / 100'000;
inline constexpr fix64 fix64::EN6 = One / 1'000'000;
inline constexpr fix64 fix64::EN7 = One / 10'000'000;
inline constexpr fix64 fix64::EN8 = One / 100'000'000;
inline constexpr fix64 fix64::Epsilon = EN3;
inline constexpr fix64 fix64::Pi = FromRaw(PI);
inline constexpr fix64 fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr fix64 fix64::PiTimes2 = FromRaw(PI_TIMES_2);
inline constexpr fix64 fix64::PiInv = FromRaw(0x517CC1B7);
inline constexpr fix64 fix64::PiOver2Inv = FromRaw(0xA2F9836E);
inline constexpr fix64 fix64::Deg2Rad = Pi / 180;
inline constexpr fix64 fix64::Rad2Deg = 180 / Pi;
inline constexpr fix64 fix64::LutInterval = (LUT_SIZE - 1) / PiOver2;
inline constexpr fix64 fix64::Log2Max = FromRaw(LOG2MAX);
inline constexpr fix64 fix64::Log2Min = FromRaw(LOG2MIN);
inline constexpr fix64 fix64::Ln2 = FromRaw(LN2);

constexpr int fix64::SafeToInt(fix64 value) { return FloorWithin(value, EN3).AsInt(); }

constexpr fix64 fix64::RoundFloor(fix64 value) { return FloorWithin(value, EN4); }

constexpr bool fix64::IsZero(fix64 value) { return Abs(value) <= EN6; }

constexpr bool fix64::IsInfinity(fix64 value) {
  return value == NegativeInfinity || value == PositiveInfinity;
}

constexpr bool fix64::IsNaN(fix64 value) { return value == NaN; }

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::fix64> : NkBase::HashByCode {};
