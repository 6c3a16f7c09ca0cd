/*
 * A plain pair of coordinates, compared by value and hashed from the same two fields, so equal
 * points have equal hash codes.
 */
#pragma once

#include <string>

#include "NkLibs/Fix64/Wrapping.h"
#include "foundation/HashByCode.h"

namespace GridPath {

/// A cell on a path.
struct Point {
  int x = 0;
  int y = 0;

  static constexpr Point Create(int x, int y) { return {x, y}; }

  friend constexpr bool operator==(Point, Point) = default;
  // For (1, 2) this is 33 ^ 2 = 35.
  constexpr int GetHashCode() const { return NkLibs::Wrapping::Multiply(x, 33) ^ y; }
  std::string ToString() const;
};

}  // namespace GridPath

template <>
struct std::hash<GridPath::Point> : NkBase::HashByCode {};
