#pragma once

#include <string>

#include "NkLibs/Fix64/fix64.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

/// A vector of two fix64. Lengths and dot products overflow, as fix64's `*` does, from components of 46341.
struct fixV2 {
  fix64 x, y;

  constexpr fixV2() = default;
  constexpr fixV2(fix64 newX, fix64 newY) : x(newX), y(newY) {}
  constexpr explicit fixV2(fix64 value) : x(value), y(value) {}

  static constexpr fixV2 zero() { return {0, 0}; }
  static constexpr fixV2 one() { return {1, 1}; }
  static constexpr fixV2 right() { return {1, 0}; }
  static constexpr fixV2 left() { return {-1, 0}; }
  static constexpr fixV2 up() { return {0, 1}; }
  static constexpr fixV2 down() { return {0, -1}; }

  constexpr void Set(fix64 newX, fix64 newY) { *this = {newX, newY}; }
  constexpr void MakeZero() { *this = zero(); }

  constexpr fix64 sqrMagnitude() const { return Dot(*this, *this); }
  fix64 magnitude() const { return fix64::Sqrt(sqrMagnitude()); }
  /// Whether the squared length comes to exactly zero.
  constexpr bool IsZero() const { return sqrMagnitude() == 0; }

  /// A vector shorter than about 0.001 normalises to right().
  fixV2 normalized() const;
  void Normalize() { *this = normalized(); }
  static fixV2 Normalize(fixV2 value) { return value.normalized(); }
  static void Normalize(fixV2 value, fixV2& result) { result = value.normalized(); }

  static constexpr fix64 Dot(fixV2 value1, fixV2 value2) { return value1.x * value2.x + value1.y * value2.y; }
  static constexpr fix64 DistanceSqr(fixV2 value1, fixV2 value2) { return (value1 - value2).sqrMagnitude(); }
  static constexpr void DistanceSqr(fixV2 value1, fixV2 value2, fix64& result) {
    result = DistanceSqr(value1, value2);
  }
  static fix64 Distance(fixV2 value1, fixV2 value2) { return (value1 - value2).magnitude(); }

  /// The result is always maxLength long: a shorter vector is lengthened. Lockstep peers rely on that.
  static fixV2 ClampMagnitude(fixV2 vector, fix64 maxLength) { return vector.normalized() * maxLength; }
  /// In degrees. It stops at 90, which is what any obtuse pair gives. Lockstep peers rely on that.
  static fix64 Angle(fixV2 a, fixV2 b);

  static constexpr fixV2 OverflowMul(fixV2 value, fix64 scaleFactor) {
    return {fix64::OverflowMul(value.x, scaleFactor), fix64::OverflowMul(value.y, scaleFactor)};
  }

  constexpr fixV2 operator-() const { return {-x, -y}; }
  friend constexpr fixV2 operator+(fixV2 a, fixV2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr fixV2 operator-(fixV2 a, fixV2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr fix64 operator*(fixV2 a, fixV2 b) { return Dot(a, b); }
  /// With the scalar on the right a product saturates; with it on the left it may throw.
  friend constexpr fixV2 operator*(fixV2 value, fix64 scale) { return OverflowMul(value, scale); }
  friend constexpr fixV2 operator*(fix64 scale, fixV2 value) { return {value.x * scale, value.y * scale}; }
  friend constexpr fixV2 operator/(fixV2 a, fixV2 b) { return {a.x / b.x, a.y / b.y}; }
  /// Multiplies by the reciprocal, which rounds differently from dividing each component.
  friend constexpr fixV2 operator/(fixV2 value, fix64 divider) { return (1 / divider) * value; }

  constexpr fixV2& operator+=(fixV2 other) { return *this = *this + other; }
  constexpr fixV2& operator-=(fixV2 other) { return *this = *this - other; }
  constexpr fixV2& operator*=(fix64 scale) { return *this = *this * scale; }
  constexpr fixV2& operator/=(fix64 divider) { return *this = *this / divider; }

  friend constexpr bool operator==(fixV2, fixV2) = default;
  constexpr bool Equals(fixV2 other) const { return *this == other; }
  constexpr int GetHashCode() const { return (x + y).AsInt(); }
  std::string ToString() const;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::fixV2> : NkBase::HashByCode {};
