#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "NkLibs/GridPath/Matrix.h"
#include "NkLibs/GridPath/Point.h"

// Generated obstacle grids. A seed gives the same grid with every standard library.
namespace NkTest {

using Grid = GridPath::Matrix<int>;

inline constexpr std::array<GridPath::Point, 4> STEPS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
inline constexpr int UNREACHABLE = -1;

inline int Below(int bound, std::mt19937& random) { return static_cast<int>(random() % bound); }

inline GridPath::Point RandomCell(const Grid& grid, std::mt19937& random) {
  return {Below(grid.Width(), random), Below(grid.Height(), random)};
}

inline bool IsFree(const Grid& grid, int x, int y) { return grid.Contains(x, y) && grid(x, y) == 0; }

/// Sets the box that two cells span, as far as it lies in the grid.
inline void Fill(Grid& grid, GridPath::Point a, GridPath::Point b, int value) {
  for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
      if (grid.Contains(x, y)) grid(x, y) = value;
    }
  }
}

inline Grid NoiseGrid(int width, int height, int percentBlocked, std::mt19937& random) {
  Grid grid(width, height);
  for (int x = 0; x < width; ++x) {
    for (int& cell : grid.Column(x)) cell = Below(100, random) < percentBlocked ? 1 + Below(3, random) : 0;
  }
  return grid;
}

/// Square rooms, `pitch` cells from wall to wall. Four walls in five have a door.
inline Grid RoomsGrid(int size, int pitch, std::mt19937& random) {
  Grid grid(size, size);
  for (int x = 0; x < size; x += pitch) {
    for (int y = 0; y < size; y += pitch) {
      for (const auto [dx, dy] : {STEPS[0], STEPS[1]}) {
        Fill(grid, {x, y}, {x + dx * pitch, y + dy * pitch}, 1);
        const int offset = 1 + Below(pitch - 1, random);
        const GridPath::Point door{x + dx * offset, y + dy * offset};
        if (Below(5, random) > 0) Fill(grid, door, door, 0);
      }
    }
  }
  return grid;
}

/// A maze without loops, dug depth first. Its walls are one cell thick.
inline Grid MazeGrid(int size, int corridorWidth, std::mt19937& random) {
  const int pitch = corridorWidth + 1;
  Grid grid(size, size, 1);
  std::vector<GridPath::Point> trail{{1, 1}};
  while (!trail.empty()) {
    const auto [x, y] = trail.back();
    std::vector<GridPath::Point> undug;
    for (const auto [dx, dy] : STEPS) {
      const GridPath::Point next{x + dx * pitch, y + dy * pitch};
      if (grid.Contains(next.x, next.y) && grid(next.x, next.y) != 0) undug.push_back(next);
    }
    if (undug.empty()) {
      trail.pop_back();
      continue;
    }
    const auto next = trail.emplace_back(undug[random() % undug.size()]);
    Fill(grid, {std::min(x, next.x), std::min(y, next.y)},
         {std::max(x, next.x) + corridorWidth - 1, std::max(y, next.y) + corridorWidth - 1}, 0);
  }
  return grid;
}

/// The number of steps from `start` to each cell, or UNREACHABLE, by a breadth-first search.
inline Grid StepsFrom(const Grid& grid, GridPath::Point start) {
  Grid steps(grid.Width(), grid.Height(), UNREACHABLE);
  std::vector<GridPath::Point> queue;
  const auto visit = [&](int x, int y, int count) {
    if (!IsFree(grid, x, y) || steps(x, y) != UNREACHABLE) return;
    steps(x, y) = count;
    queue.push_back({x, y});
  };
  visit(start.x, start.y, 0);
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const auto [x, y] = queue[i];
    for (const auto [dx, dy] : STEPS) visit(x + dx, y + dy, steps(x, y) + 1);
  }
  return steps;
}

}  // namespace NkTest
