#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

#include "NkLibs/Attribute/CompressedLevel.h"
#include "NkLibs/Fix64/fix64.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

/// A number beyond the range of fix64: a mantissa times 10000^level. Only its text forms allocate. A
/// product of mantissas overflows as fix64's `*` does, and a level beyond an int is a std::overflow_error.
///
/// It is always in normal form. Above level 0 the mantissa is at least 1, so zero and negative numbers stand
/// at level 0, and the mantissa is below 10000 at every level but 5.
///
/// Lockstep peers rely on two quirks. A level is gained by multiplying with fix64::EN4, which is a little
/// more than 1/10000, so numbers drift as they change level. And a negative number wraps when it does not fit
/// level 0.
class CompressedFixedValue {
 public:
  static constexpr int TEN_THOUSAND = 10000;

  constexpr CompressedFixedValue() = default;
  /// A negative level is a std::invalid_argument.
  CompressedFixedValue(fix64 value, CompressedLevel level = CompressedLevel::None);
  CompressedFixedValue(std::same_as<int> auto value) : CompressedFixedValue(fix64(value)) {}
  /// configBaseValue × 10^configPower × baseValue / 10000. A negative configPower is a std::invalid_argument.
  CompressedFixedValue(int configPower, int configBaseValue, fix64 baseValue);

  CompressedLevel GetCompressedLevel() const { return _level; }
  /// The mantissa.
  fix64 GetCompressedValue() const { return _value; }
  /// The mantissa times `multiply`, whatever the level.
  fix64 GetRawValue(fix64 multiply) const { return _value * multiply; }

  /// The number itself, which may overflow at level 2. Above that it gives -1. Lockstep peers rely on that.
  fix64 AsFix64() const;
  int AsInt() const { return fix64::RoundFloor2Int(AsFix64()); }
  static fix64 GetCompressedValue(CompressedFixedValue value) { return value.AsFix64(); }

  /// The factor that takes a mantissa from the low level to the high one. It is zero from three levels apart.
  static fix64 GetLevelDiff(CompressedLevel high, CompressedLevel low);

  friend CompressedFixedValue operator+(CompressedFixedValue x, CompressedFixedValue y) { return x += y; }
  friend CompressedFixedValue operator-(CompressedFixedValue x, CompressedFixedValue y) { return x -= y; }
  friend CompressedFixedValue operator*(CompressedFixedValue x, CompressedFixedValue y) { return x *= y; }
  /// A zero divisor gives zero.
  friend CompressedFixedValue operator/(CompressedFixedValue x, CompressedFixedValue y) { return x /= y; }
  CompressedFixedValue& operator+=(CompressedFixedValue y);
  CompressedFixedValue& operator-=(CompressedFixedValue y);
  CompressedFixedValue& operator*=(CompressedFixedValue y);
  CompressedFixedValue& operator/=(CompressedFixedValue y);

  friend auto operator<=>(CompressedFixedValue, CompressedFixedValue) = default;
  bool Equals(CompressedFixedValue other) const { return *this == other; }
  /// -1, 0 or 1.
  int CompareTo(CompressedFixedValue other) const { return (*this > other) - (*this < other); }
  int GetHashCode() const;

  /// Up to three decimals and the unit, like "1.5亿". The texts follow the current culture.
  std::string ToString() const;
  /// Up to two decimals and the unit; at level 0, the ceiling.
  std::string ToCombatPowerString() const;
  /// Up to two decimals and no unit; at level 0, the floor.
  std::string GetNumeralsString() const;
  /// The unit: empty at level 0, and the level's number above level 5.
  std::string GetLevelString() const;

 private:
  int Level() const { return static_cast<int>(_level); }
  /// The mantissa at the higher of the two levels.
  fix64 MantissaBeside(CompressedFixedValue other) const;
  /// Becomes the normal form of that number.
  CompressedFixedValue& CompressSelf(fix64 mantissa, std::int64_t level);

  // In the order in which they are compared.
  CompressedLevel _level = CompressedLevel::None;
  fix64 _value;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::CompressedFixedValue> : NkBase::HashByCode {};
