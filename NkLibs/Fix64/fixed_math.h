#pragma once

#include "NkLibs/Fix64/fix64.h"

namespace NkLibs {

/// Scalar functions over fix64. They throw only where one of their products does.
struct fixed_math {
  static constexpr fix64 Pi = fix64::Pi;
  static constexpr fix64 PiOver2 = fix64::PiOver2;
  static constexpr fix64 Epsilon = fix64::Epsilon;
  static constexpr fix64 Deg2Rad = fix64::Deg2Rad;
  static constexpr fix64 Rad2Deg = fix64::Rad2Deg;
  static constexpr fix64 Infinity = fix64::MaxValue;

  static fix64 Sqrt(fix64 number) { return fix64::Sqrt(number); }
  static fix64 Asin(fix64 value) { return fix64::Asin(value); }
  static fix64 Acos(fix64 value) { return fix64::Acos(value); }
  static fix64 Atan2(fix64 y, fix64 x) { return fix64::Atan2(y, x); }
  static constexpr fix64 Floor(fix64 value) { return fix64::Floor(value); }
  static constexpr fix64 Ceiling(fix64 value) { return fix64::Ceiling(value); }
  static constexpr fix64 Round(fix64 value) { return fix64::Round(value); }
  static constexpr fix64 Abs(fix64 value) { return fix64::Abs(value); }
  static constexpr int Sign(fix64 value) { return fix64::Sign(value); }

  static constexpr fix64 Min(fix64 val1, fix64 val2) { return val1 < val2 ? val1 : val2; }
  static constexpr fix64 Max(fix64 val1, fix64 val2) { return val1 > val2 ? val1 : val2; }
  static constexpr fix64 Max(fix64 val1, fix64 val2, fix64 val3) { return Max(Max(val1, val2), val3); }
  /// The lower bound is tested first, and the bounds may be crossed.
  static constexpr fix64 Clamp(fix64 value, fix64 min, fix64 max) {
    return value < min ? min : Min(value, max);
  }
  static constexpr fix64 Clamp01(fix64 value) { return Clamp(value, 0, 1); }
  static constexpr fix64 Distance(fix64 value1, fix64 value2) { return Abs(value1 - value2); }

  /// Clamps the amount to [0, 1].
  static constexpr fix64 Lerp(fix64 value1, fix64 value2, fix64 amount) {
    return value1 + (value2 - value1) * Clamp01(amount);
  }
  /// In [0, 1]; zero for equal bounds.
  static constexpr fix64 InverseLerp(fix64 value1, fix64 value2, fix64 amount) {
    return value1 == value2 ? fix64::Zero : Clamp01((amount - value1) / (value2 - value1));
  }
  static constexpr fix64 Barycentric(fix64 value1, fix64 value2, fix64 value3, fix64 amount1, fix64 amount2) {
    return value1 + (value2 - value1) * amount1 + (value3 - value1) * amount2;
  }
  /// The cubic from value1 to value2 with those tangents at its ends. Does not clamp the amount.
  static fix64 Hermite(fix64 value1, fix64 tangent1, fix64 value2, fix64 tangent2, fix64 amount);
  /// Hermite with flat ends. Clamps the amount to [0, 1].
  static fix64 SmoothStep(fix64 value1, fix64 value2, fix64 amount);
  /// The spline's stretch from value2 to value3.
  static fix64 CatmullRom(fix64 value1, fix64 value2, fix64 value3, fix64 value4, fix64 amount);

  /// MaxValue from 31 up, and its reciprocal from -31 down.
  static fix64 Pow2(fix64 x);
  /// Zero gives fix64::NegativeInfinity and a negative x fix64::NaN.
  static fix64 Log2(fix64 x);
  /// Log2 times ln 2, so its two special values come out scaled.
  static fix64 Ln(fix64 x);
  /// Goes through Log2 and Pow2, so 10^2 is a little less than 100. Zero to a negative power is MaxValue.
  static fix64 Pow(fix64 b, int exp);

  /// A step of at most maxDelta that stops at the target. A negative one leads away.
  static fix64 MoveTowards(fix64 current, fix64 target, fix64 maxDelta);
  /// What is left of t after whole lengths. A zero length gives t.
  static fix64 Repeat(fix64 t, fix64 length);
  /// The shorter turn, in degrees; half a turn is +180.
  static fix64 DeltaAngle(fix64 current, fix64 target);
  /// MoveTowards along the shorter turn. The result is not wrapped into a turn.
  static fix64 MoveTowardsAngle(fix64 current, fix64 target, float maxDelta);

  /// One step of a critically damped spring, which stops at the target rather than pass it. When it stops in
  /// a step of zero time, the velocity becomes -1 and not 0: lockstep peers rely on that.
  static fix64 SmoothDamp(fix64 current, fix64 target, fix64& currentVelocity, fix64 smoothTime,
                          fix64 maxSpeed, fix64 deltaTime = fix64::EN2);
  /// A step of EN2 with no limit on the speed.
  static fix64 SmoothDamp(fix64 current, fix64 target, fix64& currentVelocity, fix64 smoothTime);
};

}  // namespace NkLibs
