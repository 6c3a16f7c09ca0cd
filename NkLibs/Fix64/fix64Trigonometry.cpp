/*
 * Reads sine and tangent from quarter-turn tables and computes the inverse functions by formula. A
 * sine folds its angle into one quarter through ClampSinValue, which also reports how to mirror
 * the lookup and its sign; a cosine is the sine a quarter turn on. Acos rests on Atan and Asin on
 * Acos, while Atan2 has its own approximation.
 */
#include <algorithm>

#include "NkLibs/Fix64/fix64.h"

namespace NkLibs {
namespace {

constexpr int LAST_ENTRY = fix64::LUT_SIZE - 1;

template <class EntryOf>
fix64 LookUpSine(fix64 x, EntryOf entryOf) {
  bool flipHorizontal = false, flipVertical = false;
  // Has to come before the index, because this call sets both flags. In an odd quarter the table
  // is read backwards: entry 0 becomes LAST_ENTRY.
  const int entry = entryOf(fix64::ClampSinValue(x.RawValue(), flipHorizontal, flipVertical));
  const int index = flipHorizontal * LAST_ENTRY + Wrapping::NegateIf(flipHorizontal, entry);
  return fix64::FromRaw(Wrapping::NegateIf(flipVertical, fix64::SinLut[index]));
}

/// The angle whose sine is the cosine of x. It steps toward zero, so it never wraps.
fix64 QuarterTurnOn(fix64 x) { return x > 0 ? x - (fix64::Pi + fix64::PiOver2) : x + fix64::PiOver2; }

}  // namespace

std::int64_t fix64::ClampSinValue(std::int64_t angle, bool& flipHorizontal, bool& flipVertical) {
  // The remainder keeps the angle's sign, so a negative angle is lifted by one turn. An exact
  // negative multiple gives PI_TIMES_2 itself, not 0.
  const std::int64_t inTurn = angle % PI_TIMES_2 + (angle < 0) * PI_TIMES_2;
  // PI_TIMES_2 is one more than four quarters, so a turn ends two raw units into a fifth.
  const std::uint64_t quarter = Wrapping::Bits(inTurn) / PI_OVER_2;
  flipVertical = quarter >= 2;
  flipHorizontal = quarter % 2 == 1;
  return inTurn - static_cast<std::int64_t>(quarter) * PI_OVER_2;
}

fix64 fix64::Sin(fix64 x) {
  return LookUpSine(x,
                    [](std::int64_t angle) { return Round(FastMul(FromRaw(angle), LutInterval)).AsInt(); });
}

fix64 fix64::FastSin(fix64 x) {
  return LookUpSine(x,
                    [](std::int64_t angle) { return std::min(static_cast<int>(angle >> 15), LAST_ENTRY); });
}

fix64 fix64::Cos(fix64 x) { return Sin(QuarterTurnOn(x)); }

fix64 fix64::FastCos(fix64 x) { return FastSin(QuarterTurnOn(x)); }

fix64 fix64::Tan(fix64 x) {
  // For x = -2 the flip is set, then cleared because 2 exceeds PiOver2, which leaves tan(1.14),
  // about 2.185.
  fix64 angle = x % Pi;
  bool flip = angle < 0;
  angle = Abs(angle);
  if (angle > PiOver2) {
    flip = !flip;
    angle = Pi - angle;
  }

  // Even PiOver2 falls just short of the last entry, so the neighbour is always inside the table.
  const fix64 position = FastMul(angle, LutInterval);
  const int index = Round(position).AsInt();
  const fix64 error = position - index;
  const fix64 nearest = FromRaw(TanLut[index]);
  const fix64 neighbour = FromRaw(TanLut[index + Sign(error)]);
  // The error is signed and the tangent rises with the angle, so the absolute gap is right for a
  // neighbour on either side.
  const fix64 tangent = nearest + FastMul(error, Abs(nearest - neighbour));
  return flip ? -tangent : tangent;
}

fix64 fix64::Atan(fix64 z) {
  if (z == Zero) return Zero;
  if (z < Zero) return -Atan(-z);
  // Keeps z within (0, 1], where each factor of the series below is under one half and the terms
  // shrink quickly.
  if (z > One) return PiOver2 - Atan(One / z);

  // Euler's series.
  constexpr int MAX_TERMS = 28;
  const fix64 square = z * z;
  const fix64 squarePlusOne = square + One;
  fix64 dividend = square * 2, divisor = squarePlusOne * 3;
  fix64 sum = One, term = One;
  for (int i = 0; i < MAX_TERMS && term != Zero; ++i) {
    term *= dividend / divisor;
    sum += term;
    dividend += square * 2;
    divisor += squarePlusOne * 2;
  }
  return sum * z / squarePlusOne;
}

fix64 fix64::Atan2(fix64 y, fix64 x) {
  if (IsZero(y)) y = Zero;
  const fix64 vertical = Sign(y) * PiOver2;
  if (IsZero(x)) return vertical;

  constexpr fix64 C = EN2 * 28;
  const fix64 z = y / x;
  if (Abs(z) < One) {
    const fix64 angle = z / (One + C * z * z);
    if (x > Zero) return angle;
    return y < Zero ? angle - Pi : angle + Pi;
  }

  const fix64 square = OverflowMul(z, z);
  if (square > max_value() - C) return vertical;
  // For y = x = 1 this is 1.5708 - 1 / 1.28, about 0.79. For a negative y it lies half a turn too
  // far.
  const fix64 angle = PiOver2 - z / (square + C);
  return y < Zero ? angle - Pi : angle;
}

fix64 fix64::Acos(fix64 x) {
  if (x == Zero) return PiOver2;
  x = std::clamp(x, -One, One);
  // A negative x makes the arctangent negative: -0.5 gives -1.047, and adding Pi gives 2.094.
  const fix64 angle = Atan(Sqrt(One - x * x) / x);
  return x < Zero ? angle + Pi : angle;
}

fix64 fix64::Asin(fix64 x) { return PiOver2 - Acos(x); }

}  // namespace NkLibs
