#pragma once

#include <string>
#include <utility>

#include "NkLibs/Fix64/fixV2.h"
#include "NkLibs/Fix64/fixed_math.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

/// A vector of three fix64. Every product is fix64's `*`, and may throw as that does.
/// Where an operation writes to `result`, that may be one of its operands.
struct fixV3 {
  fix64 x, y, z;

  static constexpr fix64 ZeroEpsilonSq = fixed_math::Epsilon;
  static const fixV3 one, zero, left, right, up, down, back, forward;
  static const fixV3 MinValue, MaxValue, Arbitrary, InternalZero;

  constexpr fixV3() = default;
  constexpr fixV3(fix64 newX, fix64 newY, fix64 newZ = 0) : x(newX), y(newY), z(newZ) {}
  constexpr explicit fixV3(fix64 xyz) : x(xyz), y(xyz), z(xyz) {}
  constexpr fixV3(fixV2 value) : x(value.x), y(value.y) {}
  constexpr operator fixV2() const { return ToV2(); }
  constexpr fixV2 ToV2() const { return {x, y}; }

  constexpr void Set(fix64 newX, fix64 newY, fix64 newZ) { *this = {newX, newY, newZ}; }
  constexpr void MakeZero() { *this = {}; }

  constexpr fix64 sqrMagnitude() const { return Dot(*this, *this); }
  fix64 magnitude() const { return fix64::Sqrt(sqrMagnitude()); }
  /// Whether the squared length comes to exactly zero.
  constexpr bool IsZero() const { return sqrMagnitude() == 0; }
  constexpr bool IsNearlyZero() const { return sqrMagnitude() < ZeroEpsilonSq; }

  /// Leaves a vector for which IsZero holds as it is. The other forms give `zero` for it.
  void Normalize();
  fixV3 normalized() const;
  static fixV3 Normalize(fixV3 value) { return value.normalized(); }
  static void Normalize(fixV3 value, fixV3& result) { result = value.normalized(); }

  static constexpr fix64 Dot(fixV3 a, fixV3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr fixV3 Cross(fixV3 a, fixV3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr fix64 DistanceSqr(fixV3 a, fixV3 b) { return (a - b).sqrMagnitude(); }
  static fix64 Distance(fixV3 a, fixV3 b) { return (a - b).magnitude(); }

  /// The result is always maxLength long: a shorter vector is lengthened. Lockstep peers rely on that.
  static fixV3 ClampMagnitude(fixV3 vector, fix64 maxLength) { return vector.normalized() * maxLength; }
  /// Does not clamp the percent.
  static constexpr fixV3 Lerp(fixV3 from, fixV3 to, fix64 percent) { return from + (to - from) * percent; }
  /// `zero` for a normal for which IsNearlyZero holds.
  static fixV3 Project(fixV3 vector, fixV3 onNormal);
  static fixV3 ProjectOnPlane(fixV3 vector, fixV3 planeNormal) {
    return vector - Project(vector, planeNormal);
  }
  /// In degrees, from 0 to 180.
  static fix64 Angle(fixV3 from, fixV3 to);
  /// Angle times the sign of the turn about the axis, which is zero for an axis in the vectors' plane.
  /// Opposite vectors give half a turn, positive unless rounding has put them on one side.
  static fix64 SignedAngle(fixV3 from, fixV3 to, fixV3 axis);

  static constexpr fixV3 Abs(fixV3 other) {
    return {fix64::Abs(other.x), fix64::Abs(other.y), fix64::Abs(other.z)};
  }
  static constexpr fixV3 Min(fixV3 a, fixV3 b) {
    return {fixed_math::Min(a.x, b.x), fixed_math::Min(a.y, b.y), fixed_math::Min(a.z, b.z)};
  }
  static constexpr fixV3 Max(fixV3 a, fixV3 b) {
    return {fixed_math::Max(a.x, b.x), fixed_math::Max(a.y, b.y), fixed_math::Max(a.z, b.z)};
  }
  static constexpr fixV3 Scale(fixV3 a, fixV3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr fixV3 Add(fixV3 a, fixV3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  static constexpr fixV3 Subtract(fixV3 a, fixV3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  static constexpr fixV3 Multiply(fixV3 value, fix64 scale) { return Scale(value, fixV3(scale)); }
  /// Divides each component, unlike fixV2.
  static constexpr fixV3 Divide(fixV3 value, fix64 divider) {
    return {value.x / divider, value.y / divider, value.z / divider};
  }
  static constexpr fixV3 Negate(fixV3 value) { return {-value.x, -value.y, -value.z}; }

  constexpr void Scale(fixV3 other) { *this = Scale(*this, other); }
  constexpr void Negate() { *this = Negate(*this); }
  static constexpr void Swap(fixV3& a, fixV3& b) { std::swap(a, b); }

  static constexpr void Cross(fixV3 a, fixV3 b, fixV3& result) { result = Cross(a, b); }
  static constexpr void Min(fixV3 a, fixV3 b, fixV3& result) { result = Min(a, b); }
  static constexpr void Max(fixV3 a, fixV3 b, fixV3& result) { result = Max(a, b); }
  static constexpr void Add(fixV3 a, fixV3 b, fixV3& result) { result = Add(a, b); }
  static constexpr void Subtract(fixV3 a, fixV3 b, fixV3& result) { result = Subtract(a, b); }
  static constexpr void Multiply(fixV3 value, fix64 scale, fixV3& result) { result = Multiply(value, scale); }
  static constexpr void Divide(fixV3 value, fix64 divider, fixV3& result) { result = Divide(value, divider); }
  static constexpr void Negate(fixV3 value, fixV3& result) { result = Negate(value); }

  constexpr fixV3 operator-() const { return Negate(*this); }
  friend constexpr fixV3 operator+(fixV3 a, fixV3 b) { return Add(a, b); }
  friend constexpr fixV3 operator-(fixV3 a, fixV3 b) { return Subtract(a, b); }
  friend constexpr fixV2 operator-(fixV3 a, fixV2 b) { return a.ToV2() - b; }
  friend constexpr fixV2 operator-(fixV2 a, fixV3 b) { return a - b.ToV2(); }
  friend constexpr fix64 operator*(fixV3 a, fixV3 b) { return Dot(a, b); }
  friend constexpr fixV3 operator%(fixV3 a, fixV3 b) { return Cross(a, b); }
  friend constexpr fixV3 operator*(fixV3 value, fix64 scale) { return Multiply(value, scale); }
  friend constexpr fixV3 operator*(fix64 scale, fixV3 value) { return Multiply(value, scale); }
  friend constexpr fixV3 operator/(fixV3 value, fix64 divider) { return Divide(value, divider); }

  constexpr fixV3& operator+=(fixV3 other) { return *this = *this + other; }
  constexpr fixV3& operator-=(fixV3 other) { return *this = *this - other; }
  constexpr fixV3& operator*=(fix64 scale) { return *this = *this * scale; }
  constexpr fixV3& operator/=(fix64 divider) { return *this = *this / divider; }

  friend constexpr bool operator==(fixV3, fixV3) = default;
  constexpr int GetHashCode() const { return x.GetHashCode() ^ y.GetHashCode() ^ z.GetHashCode(); }
  std::string ToString() const;
};

inline constexpr fixV3 fixV3::one{1, 1, 1};
inline constexpr fixV3 fixV3::zero{0, 0, 0};
inline constexpr fixV3 fixV3::left{-1, 0, 0};
inline constexpr fixV3 fixV3::right{1, 0, 0};
inline constexpr fixV3 fixV3::up{0, 1, 0};
inline constexpr fixV3 fixV3::down{0, -1, 0};
inline constexpr fixV3 fixV3::back{0, 0, -1};
inline constexpr fixV3 fixV3::forward{0, 0, 1};
inline constexpr fixV3 fixV3::MinValue{fix64::MinValue};
inline constexpr fixV3 fixV3::MaxValue{fix64::MaxValue};
inline constexpr fixV3 fixV3::Arbitrary = one;
inline constexpr fixV3 fixV3::InternalZero = zero;

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::fixV3> : NkBase::HashByCode {};
