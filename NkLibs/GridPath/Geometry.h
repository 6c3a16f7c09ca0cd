#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "NkLibs/GridPath/Cell.h"
#include "NkLibs/GridPath/KeyComparer.h"
#include "NkLibs/GridPath/Matrix.h"

namespace GridPath {

/// What a path finder needs to know of an obstacle grid: where a path may have to turn, and whether a box of
/// cells is free.
class Geometry {
 public:
  using CornerCompare = KeyComparer<ColumnOf, RowOf>;

  /// NkAllocator must have been initialised. Throws std::invalid_argument for an empty grid. A negative cell
  /// has corners like a blocked one, but the box queries take it for free.
  static Geometry CreateGeometry(const Matrix<int>& grid);

  /// `grid` is the integral image of the blocked cells, and must not be empty.
  Geometry(std::vector<Cell> corners, Matrix<int> grid);

  /// The free cells diagonally outside the convex corners of the obstacles, by x and then y.
  const std::vector<Cell>& corners() const { return m_Corners; }
  /// The integral image.
  const Matrix<int>& grid() const { return m_Grid; }

  /// The number of blocked cells from (0, 0) to (x, y), both included.
  int integrate(int x, int y) const {
    if (x < 0 || y < 0) return 0;
    return m_Grid.Column(std::min(x, m_Grid.Width() - 1))[std::min(y, m_Grid.Height() - 1)];
  }

  /// Whether the box that two cells span holds a blocked cell. What lies outside the grid is free. Costs four
  /// table reads.
  bool StabBox(int ax, int ay, int bx, int by) const {
    const int beforeX = std::max(std::min(ax, bx), 0) - 1;
    const int beforeY = std::max(std::min(ay, by), 0) - 1;
    const int lastX = std::max(ax, bx);
    const int lastY = std::max(ay, by);
    return Difference(integrate(lastX, lastY), integrate(beforeX, lastY)) >
           Difference(integrate(lastX, beforeY), integrate(beforeX, beforeY));
  }
  bool StabRay(int vx, int vy, int x) const { return StabBox(vx, vy, x, vy); }
  bool StabTile(int x, int y) const { return StabBox(x, y, x, y); }

  /// Replaces the file by the matrix as text, a line for each x. Throws std::runtime_error when it cannot.
  static void saveMatrix(const Matrix<int>& img, const std::string& filename);

 private:
  std::vector<Cell> m_Corners;
  Matrix<int> m_Grid;
};

}  // namespace GridPath
