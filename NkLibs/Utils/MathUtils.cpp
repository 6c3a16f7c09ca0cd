/*
 * Works out rotations, angles, lengths and curve points in fixed point. Directions pass through
 * sine and cosine pairs into Rotate, and the coarse angles come from FastAtan2. Length tests work
 * on raw magnitudes in wider or unsigned integers, so that large values do not overflow. The order
 * of operations decides the rounding, so rearranging a formula can change its result.
 */
#include "NkLibs/Utils/MathUtils.h"

#include <algorithm>

#include "NkLibs/Utils/GameRandom.h"

namespace NkLibs {
namespace {

fixV2 Rotate(fixV2 vector, fix64 cos, fix64 sin) {
  return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// Multiplies with the weight as the left operand, which no operator of fixV2 does.
fixV2 Weigh(fix64 weight, fixV2 point) { return {weight * point.x, weight * point.y}; }

/// For z in [-1, 1].
fix64 ApproximateAtan(fix64 z) { return z / (1 + fix64::EN2 * 28 * z * z); }

}  // namespace

int MathUtils::Pow(int x, int y) {
  if (y < 0 && x != 1 && x != -1) return 0;
  int power = 1;
  // Squares x for each bit of the exponent: for 3^5, bits 101 multiply 3 by 81 and skip 9.
  for (unsigned bits = Wrapping::Magnitude(y); bits != 0; bits >>= 1) {
    if (bits & 1) power = Wrapping::Multiply(power, x);
    x = Wrapping::Multiply(x, x);
  }
  return power;
}

// Floors toward negative infinity, so -1.234 becomes about -1.24.
fix64 MathUtils::FloorToTwoDecimal(fix64 value) { return fix64::Floor(value / fix64::EN2) * fix64::EN2; }

fixV2 MathUtils::RotateDir(fixV2 dir, fix64 angle) {
  const fixV2 turn = Angle2Vector(angle);
  return Rotate(dir, turn.x, turn.y).normalized();
}

fixV2 MathUtils::RotateZ(fixV2 vector, fix64 degrees) {
  const fix64 radians = degrees * fix64::Deg2Rad;
  return Rotate(vector, fix64::FastCos(radians), fix64::FastSin(radians));
}

fixV2 MathUtils::Angle2Vector(fix64 angle) {
  const fix64 radians = fix64::Deg2Rad * angle;
  return {fix64::Cos(radians), fix64::Sin(radians)};
}

fix64 MathUtils::Vector2ToAngle(fixV2 direction) {
  const fix64 angle = FastAtan2(direction.y, direction.x) * fix64::Rad2Deg;
  // A downward direction gives about -90 from FastAtan2, which becomes 270.
  return angle < 0 ? angle + 360 : angle;
}

fix64 MathUtils::FastAtan2(fix64 y, fix64 x) {
  // An x that counts as zero becomes exactly 0, so beside a zero y the result is 0 whatever sign x
  // had.
  if (fix64::IsZero(x)) x = 0;
  if (fix64::IsZero(y)) return x < 0 ? fix64::Pi : fix64::Zero;
  // Dividing by the longer side keeps the ratio in [-1, 1], where the approximation holds. For y =
  // 2 and x = 1 this is 1.571 - 0.467 = 1.104.
  if (AbsRaw(y) >= AbsRaw(x)) return fix64::Sign(y) * fix64::PiOver2 - ApproximateAtan(x / y);
  const fix64 angle = ApproximateAtan(y / x);
  // For a negative x the ratio points the opposite way, so half a turn is added with the sign of
  // y.
  return x > 0 ? angle : angle + fix64::Sign(y) * fix64::Pi;
}

fixV2 MathUtils::GetRandomDir() {
  // Separate statements fix the order, x before y.
  const int x = GameRandom::Random(-100, 100);
  const int y = GameRandom::Random(-100, 100);
  return fixV2(x, y).normalized();
}

fix64 MathUtils::SafeSqrMagnitude(fix64 x, fix64 y) {
  const __uint128_t a = AbsRaw(x), b = AbsRaw(y);
  // Each square is at most 2^126, so the sum fits in 128 bits. The shift drops the second set of
  // fractional bits that squaring adds.
  const __uint128_t raw = (a * a + b * b) >> fix64::FRACTIONAL_PLACES;
  return raw >= fix64::MAX_VALUE ? fix64::MaxValue : fix64::FromRaw(static_cast<std::int64_t>(raw));
}

bool MathUtils::IsZero(fixV2 value, fix64 epsilon) {
  // A negative epsilon must be refused first, because AbsRaw would turn it positive.
  return epsilon >= 0 && std::max(AbsRaw(value.x), AbsRaw(value.y)) <= AbsRaw(epsilon);
}

bool MathUtils::DistanceLessThanApprox(fix64 x, fix64 y, fix64 distance) {
  // The braces choose the overload that returns values; the one with two arguments would return
  // references to temporaries. Sides 3 and 4 are estimated as 4 + 1.5 = 5.5.
  const auto [low, high] = std::minmax({AbsRaw(x), AbsRaw(y)});
  return distance >= 0 && high + low / 2 <= AbsRaw(distance);
}

fixV3 MathUtils::GetCurvePoint(fixV3 startPoint, fixV3 endPoint, fix64 t, fix64 curveHeight) {
  t = fixed_math::Clamp01(t);
  const fixV3 control = fixV3::Lerp(startPoint, endPoint, fix64::Half) + fixV3::up * curveHeight;
  const fix64 u = 1 - t;
  // At t = 0.5 the control point weighs one half, so the curve rises by half of curveHeight there.
  return startPoint * (u * u) + control * (2 * u * t) + endPoint * (t * t);
}

fixV2 MathUtils::CreatRandomPoint(fixV2 ptStart, fixV2 ptEnd, fix64 fAngle) {
  const fixV2 line = ptEnd - ptStart;
  const fix64 angle = fix64::Atan2(line.y, line.x) + fix64::Pi * fAngle;
  return ptStart + Weigh(line.magnitude() * fix64::Half, {fix64::Cos(angle), fix64::Sin(angle)});
}

fixV2 MathUtils::GetPosByPecent(float fPercent, fixV2 ptStart, fixV2 ptRandom, fixV2 ptEnd) {
  const float p = std::clamp(fPercent, 0.0f, 1.0f);
  // Each of these is rounded as a float first.
  const fix64 rest = 1 - p, doubled = p + p, squared = p * p;
  // For p = 0.25 the weights are 0.5625, 0.375 and 0.0625.
  return Weigh(rest * rest, ptStart) + Weigh(doubled * rest, ptRandom) + Weigh(squared, ptEnd);
}

}  // namespace NkLibs
