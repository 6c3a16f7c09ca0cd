/*
 * Turns an obstacle grid into the cells where a path may turn, taken from the outlines, and a
 * table that counts blocked cells for box queries. It can also write a matrix as text.
 */
#include "NkLibs/GridPath/Geometry.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "NkLibs/GridPath/Countour2D.h"
#include "NkLibs/GridPath/Extensions.h"
#include "NkLibs/GridPath/Orientation.h"

namespace GridPath {
namespace {

/// The cell at `corner` that lies away from both edges that meet there.
Cell CellOutside(const Cell& previous, const Cell& corner, const Cell& next) {
  Cell cell = corner;
  for (const int axis : {0, 1}) {
    // On each axis one of the two edges leaves the corner. If it runs toward higher coordinates,
    // so does the obstacle, and the free cell is one step back: around cell (2, 3), corner (2, 3)
    // gives (1, 2) and corner (3, 4) gives (3, 4).
    const Cell& neighbour = previous[axis] == corner[axis] ? next : previous;
    if (neighbour[axis] > corner[axis]) --cell[axis];
  }
  return cell;
}

std::vector<Cell> FindCorners(const Matrix<int>& grid) {
  std::vector<Cell> corners;
  const auto polygons = Countour2D::GetContours(Extensions::Transpose(grid), false);
  for (const auto& [points] : *polygons) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Cell previous = points[(i + count - 1) % count];
      const Cell next = points[(i + 1) % count];
      if (Orientation::Orientation3(previous, points[i], next) <= 0) continue;
      const auto [x, y] = CellOutside(previous, points[i], next);
      if (grid.Contains(x, y) && grid(x, y) == 0) corners.push_back({x, y});
    }
  }
  std::ranges::sort(corners, Geometry::CornerCompare::Instance);
  // Blocked cells at (0, 0) and (2, 2) both yield (1, 1); sorting has put such duplicates side by
  // side.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

Matrix<int> MarkBlocked(Matrix<int> grid) {
  for (int x = 0; x < grid.Width(); ++x) {
    // With 0 and 1 the table counts cells instead of adding values: a 5 counts once, a -2 not at
    // all.
    for (int& value : grid.Column(x)) value = value > 0;
  }
  return grid;
}

}  // namespace

Geometry Geometry::CreateGeometry(const Matrix<int>& grid) {
  return {FindCorners(grid), Extensions::IntegralSum(MarkBlocked(grid))};
}

Geometry::Geometry(std::vector<Cell> corners, Matrix<int> grid)
    : m_Corners(std::move(corners)), m_Grid(std::move(grid)) {
  RequireCells(m_Grid);
}

void Geometry::saveMatrix(const Matrix<int>& img, const std::string& filename) {
  std::ofstream file(filename);
  for (int x = 0; x < img.Width(); ++x) {
    const char* separator = "";
    for (const int value : img.Column(x)) file << std::exchange(separator, " ") << std::to_string(value);
    file << '\n';
  }
  // Closing flushes the buffer, so a late write error still reaches the test below.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + filename);
}

}  // namespace GridPath
