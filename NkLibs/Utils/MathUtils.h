#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "NkLibs/Fix64/fixV3.h"

namespace NkLibs {

/// Geometry for the battle simulation. Angles are in degrees, counter-clockwise, unless it says otherwise.
struct MathUtils {
  /// The lower bound is tested first, and the bounds may be crossed.
  static constexpr fix64 Clamp(fix64 value, fix64 min, fix64 max) {
    return fixed_math::Clamp(value, min, max);
  }
  /// The magnitude of the raw value, exact for min_value() too.
  static constexpr std::uint64_t AbsRaw(fix64 value) { return Wrapping::Magnitude(value.RawValue()); }
  /// Wraps. A negative exponent gives the truncated result, which is 0 but for a base of 1 or -1.
  static int Pow(int x, int y);
  /// Floors to a multiple of EN2.
  static fix64 FloorToTwoDecimal(fix64 value);

  /// Splits an integer of any size, built in or Boost.Multiprecision, into a signed mantissa of up to four
  /// digits and the number of factors of 10000 that were cut off.
  template <class BigInteger>
    requires std::numeric_limits<BigInteger>::is_integer
  static std::pair<int, int> FastBigIntToTwoInt(BigInteger value) {
    int count = 0;
    for (; value / 10000 != 0; value /= 10000) ++count;
    return {static_cast<int>(value), count};
  }

  /// The result is normalised.
  static fixV2 RotateDir(fixV2 dir, fix64 angle);
  /// Keeps the length, and uses the fast sine.
  static fixV2 RotateZ(fixV2 vector, fix64 degrees);
  /// Turned by 90 degrees.
  static constexpr fixV2 Vertical(fixV2 dir) { return {-dir.y, dir.x}; }
  static fixV2 Angle2Vector(fix64 angle);
  /// From 0 to 360, and as coarse as FastAtan2.
  static fix64 Vector2ToAngle(fixV2 direction);
  /// In radians, off by up to 0.005. Its bits differ from those of fix64::Atan2.
  static fix64 FastAtan2(fix64 y, fix64 x);
  /// A unit vector, from two draws of GameRandom.
  static fixV2 GetRandomDir();

  /// The distance along one axis. A fixV3 converts.
  static constexpr fix64 GetLineDistance(fixV2 self, fixV2 target, bool axisX) {
    return axisX ? fixed_math::Distance(self.x, target.x) : fixed_math::Distance(self.y, target.y);
  }

  /// These saturate to MaxValue and never throw.
  static fix64 SafeSqrMagnitude(fix64 x, fix64 y);
  static fix64 SafeSqrMagnitude(fixV2 value) { return SafeSqrMagnitude(value.x, value.y); }
  static fix64 SafeDistanceSqr(fixV2 a, fixV2 b) { return SafeSqrMagnitude(a - b); }

  /// Whether each component is within epsilon of zero.
  static bool IsZero(fixV2 value, fix64 epsilon = fix64::EN7);

  /// These estimate a length as the longer side plus half the shorter, which is up to 12% too much, and
  /// accept one that equals the distance.
  static bool DistanceLessThanApprox(fix64 x, fix64 y, fix64 distance);
  static bool DistanceLessThan(fixV2 v, fix64 distance) { return DistanceLessThanApprox(v.x, v.y, distance); }
  static bool DistanceLessThan(fixV2 a, fixV2 b, fix64 distance) { return DistanceLessThan(a - b, distance); }

  /// The point at t, clamped to [0, 1], of the quadratic curve whose control point is curveHeight above the
  /// middle.
  static fixV3 GetCurvePoint(fixV3 startPoint, fixV3 endPoint, fix64 t, fix64 curveHeight);
  /// The middle of the line, turned about ptStart by fAngle half turns. It draws nothing.
  static fixV2 CreatRandomPoint(fixV2 ptStart, fixV2 ptEnd, fix64 fAngle);
  /// The point at fPercent, clamped to [0, 1], of the quadratic curve whose control point is ptRandom.
  static fixV2 GetPosByPecent(float fPercent, fixV2 ptStart, fixV2 ptRandom, fixV2 ptEnd);
};

}  // namespace NkLibs
