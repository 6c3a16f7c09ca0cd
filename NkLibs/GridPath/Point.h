#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace GridPath {

/// A cell on a path.
struct Point {
  int x = 0;
  int y = 0;

  static constexpr Point Create(int x, int y) { return {x, y}; }

  friend constexpr bool operator==(Point, Point) = default;
  constexpr int GetHashCode() const { return static_cast<int>(static_cast<unsigned>(x) * 33) ^ y; }
  std::string ToString() const;
};

}  // namespace GridPath

template <>
struct std::hash<GridPath::Point> {
  std::size_t operator()(GridPath::Point point) const { return static_cast<unsigned>(point.GetHashCode()); }
};
