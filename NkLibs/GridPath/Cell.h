#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace GridPath {

/// A cell of a grid, or a crossing of its lines, as {x, y}.
using Cell = std::array<int, 2>;

constexpr int ColumnOf(const Cell& cell) { return cell[0]; }
constexpr int RowOf(const Cell& cell) { return cell[1]; }

/// a - b, which cannot wrap.
constexpr std::int64_t Difference(int a, int b) { return std::int64_t{a} - b; }

/// The length of a path that does not exist.
inline constexpr double NO_PATH = std::numeric_limits<double>::max();

/// The Manhattan distance. It is exact for any two cells.
constexpr double L1Distance(int ax, int ay, int bx, int by) {
  const std::int64_t dx = Difference(ax, bx);
  const std::int64_t dy = Difference(ay, by);
  return static_cast<double>((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy));
}

}  // namespace GridPath
