/*
 * Implements interpolation, powers, logarithms, angle steps and damped motion in fixed point. Pow
 * chains Log2 and Pow2, and the angle functions build on Repeat. Nothing is kept between calls: a
 * caller of SmoothDamp holds the velocity and passes it back at each step.
 */
#include "NkLibs/Fix64/fixed_math.h"

#include <bit>
#include <optional>

namespace NkLibs {
namespace {

fix64 Damp(fix64 current, fix64 target, fix64& velocity, fix64 smoothTime, std::optional<fix64> maxSpeed,
           fix64 deltaTime) {
  // The floor keeps the division below away from zero.
  smoothTime = fixed_math::Max(fix64::EN4, smoothTime);
  const fix64 omega = 2 / smoothTime;
  const fix64 x = omega * deltaTime;
  // About e^-x. The coefficients have the bits of floats.
  const fix64 decay = 1 / (1 + x + fix64(0.48f) * x * x + fix64(0.235f) * x * x * x);

  fix64 change = current - target;
  // Without a limit the product of speed and time is never formed, so it cannot overflow.
  if (maxSpeed) {
    const fix64 maxChange = *maxSpeed * smoothTime;
    change = fixed_math::Clamp(change, -maxChange, maxChange);
  }
  const fix64 drift = (omega * change + velocity) * deltaTime;
  // The drift must be taken from the old velocity, before this line replaces it.
  velocity = (velocity - omega * drift) * decay;
  const fix64 output = current - change + (change + drift) * decay;
  // Moving from 0 to 10, an output of 9 is returned, but 11 has passed the target and the step
  // ends at 10. Starting on the target, an output at or below it also ends there.
  if ((target - current > 0) != (output > target)) return output;

  velocity = fix64::Zero / deltaTime;
  return target;
}

fix64 Pow2OfPositive(fix64 x) {
  if (x >= fix64::Log2Max) return fix64::MaxValue;

  // The series of e^(fraction × ln 2).
  const fix64 fraction = x - fix64::Floor(x);
  fix64 sum = 1, term = 1;
  // Ends when a term becomes too small for the format and turns to zero.
  for (int i = 1; term != 0; ++i) {
    term = fix64::FastMul(fix64::FastMul(fraction, term), fix64::Ln2) / i;
    sum += term;
  }
  // The whole part of x is applied as a shift: for 2.5 the sum is about 1.414, and two places left
  // make it 5.657. The limit above keeps the shift from reaching the sign bit.
  return fix64::FromRaw(sum.RawValue() << x.AsInt());
}

}  // namespace

fix64 fixed_math::Hermite(fix64 value1, fix64 tangent1, fix64 value2, fix64 tangent2, fix64 amount) {
  // The ends are returned directly, so rounding in the polynomial cannot disturb them.
  if (amount == 0) return value1;
  if (amount == 1) return value2;
  const fix64 square = amount * amount;
  const fix64 cubic = (tangent2 + tangent1 + 2 * value1 - 2 * value2) * (square * amount);
  const fix64 quadratic = (3 * value2 - tangent2 - 3 * value1 - 2 * tangent1) * square;
  return cubic + quadratic + tangent1 * amount + value1;
}

fix64 fixed_math::SmoothStep(fix64 value1, fix64 value2, fix64 amount) {
  return Hermite(value1, 0, value2, 0, Clamp01(amount));
}

fix64 fixed_math::CatmullRom(fix64 value1, fix64 value2, fix64 value3, fix64 value4, fix64 amount) {
  const fix64 square = amount * amount;
  // Also holds the constant term. All terms are doubled until the final Half; an amount of 0 gives
  // value2 and 1 gives value3.
  const fix64 linear = 2 * value2 + (value3 - value1) * amount;
  const fix64 quadratic = (2 * value1 - value4 - 5 * value2 + 4 * value3) * square;
  const fix64 cubic = ((3 * value2 + value4) - (3 * value3 + value1)) * (square * amount);
  return fix64::Half * (linear + quadratic + cubic);
}

fix64 fixed_math::Pow2(fix64 x) { return x < 0 ? 1 / Pow2OfPositive(-x) : Pow2OfPositive(x); }

fix64 fixed_math::Log2(fix64 x) {
  if (x <= 0) return x == 0 ? fix64::NegativeInfinity : fix64::NaN;

  const int exponent = 31 - std::countl_zero(Wrapping::Bits(x.RawValue()));
  // Brings the mantissa into [1, 2). For 10 the exponent is 3 and the mantissa 1.25; its first
  // square, 1.56, adds nothing, and the second, 2.44, adds 0.25.
  fix64 mantissa = fix64::FromRaw(exponent < 0 ? x.RawValue() << -exponent : x.RawValue() >> exponent);

  // Squaring doubles the logarithm, which brings its next bit in front of the point.
  fix64 logarithm = exponent;
  for (std::int64_t bit = fix64::HALF; bit != 0; bit >>= 1) {
    mantissa = fix64::FastMul(mantissa, mantissa);
    if (mantissa >= 2) {
      mantissa = fix64::FromRaw(mantissa.RawValue() >> 1);
      logarithm += fix64::FromRaw(bit);
    }
  }
  return logarithm;
}

fix64 fixed_math::Ln(fix64 x) { return fix64::FastMul(Log2(x), fix64::Ln2); }

fix64 fixed_math::Pow(fix64 b, int exp) {
  if (b == 1 || exp == 0) return 1;
  if (b == 0) return exp < 0 ? fix64::MaxValue : fix64::Zero;
  const fix64 power = Pow2(exp * Log2(Abs(b)));
  // Restores the sign that Abs removed. The remainder of a negative odd exponent is -1, hence the
  // test against 0 and not 1.
  return b < 0 && exp % 2 != 0 ? -power : power;
}

fix64 fixed_math::MoveTowards(fix64 current, fix64 target, fix64 maxDelta) {
  return Distance(target, current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

// Floor rounds down, so a negative t still lands in range for a positive length: -90 in 360 gives
// 270.
fix64 fixed_math::Repeat(fix64 t, fix64 length) { return t - Floor(t / length) * length; }

fix64 fixed_math::DeltaAngle(fix64 current, fix64 target) {
  const fix64 turn = Repeat(target - current, 360);
  // From 10 to 350 the turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

fix64 fixed_math::MoveTowardsAngle(fix64 current, fix64 target, float maxDelta) {
  // Aims at the target's equivalent nearest to current: from 350 towards 10 it heads for 370.
  return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

fix64 fixed_math::SmoothDamp(fix64 current, fix64 target, fix64& currentVelocity, fix64 smoothTime,
                             fix64 maxSpeed, fix64 deltaTime) {
  return Damp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

fix64 fixed_math::SmoothDamp(fix64 current, fix64 target, fix64& currentVelocity, fix64 smoothTime) {
  return Damp(current, target, currentVelocity, smoothTime, std::nullopt, fix64::EN2);
}

}  // namespace NkLibs
