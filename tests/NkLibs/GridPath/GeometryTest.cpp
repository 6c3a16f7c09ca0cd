/*
 * Checks outlines, corners, box queries and the saved text of an obstacle grid, partly against
 * results worked out by hand and partly against a plain scan of the cells. Each test starts with a
 * new pool dictionary, because outlines come back in temporary lists that NkAllocator::Update
 * empties. Whatever is to outlive an update must be copied first.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "NkLibs/GridPath/Countour2D.h"
#include "NkLibs/GridPath/Geometry.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "tests/support/Grids.h"

namespace GridPath {
namespace {

using namespace NkTest;
using NkLibs::NkAllocator;

class GridGeometry : public testing::Test {
 protected:
  GridGeometry() { NkAllocator::Init(std::make_shared<NkLibs::PoolDictionary>()); }

  std::mt19937 random{1};
};

using Outlines = std::vector<std::vector<Cell>>;

// Copies the points out of the temporary lists, so the result stays valid after an allocator
// update.
Outlines Trace(const Grid& grid, bool clockwise) {
  Outlines outlines;
  const auto polygons = Countour2D::GetContours(grid, clockwise);
  for (const auto& [points] : *polygons) outlines.emplace_back(points.begin(), points.end());
  return outlines;
}

TEST_F(GridGeometry, TracesOutlinesEitherWayRoundIntoTemporaryLists) {
  Grid grid(3, 4);
  EXPECT_EQ(Trace(grid, true), Outlines{});
  Fill(grid, {1, 1}, {1, 2}, 1);
  // The filled cells have x 1 and y 1 to 2, but the points are given as y, x along the cell edges.
  // So the first number spans 1 to 3 and the second 1 to 2, one past the last cell.
  EXPECT_EQ(Trace(grid, true), (Outlines{{{1, 1}, {3, 1}, {3, 2}, {1, 2}}}));
  EXPECT_EQ(Trace(grid, false), (Outlines{{{1, 1}, {1, 2}, {3, 2}, {3, 1}}}));

  const auto polygons = Countour2D::GetContours(grid, true);
  NkAllocator::Update(0);
  EXPECT_TRUE(polygons->empty());
}

TEST_F(GridGeometry, CornersAreTheFreeCellsDiagonallyOutsideConvexCorners) {
  for (int percent = 0; percent <= 100; percent += 5) {
    const Grid grid = NoiseGrid(1 + Below(20, random), 1 + Below(20, random), percent, random);
    std::vector<Cell> expected;
    for (int x = 0; x < grid.Width(); ++x) {
      for (int y = 0; y < grid.Height(); ++y) {
        // True when both side neighbours towards (dx, dy) are free and the cell between them on
        // the diagonal is blocked.
        const auto facesCorner = [&](int dx, int dy) {
          return IsFree(grid, x + dx, y) && IsFree(grid, x, y + dy) && !IsFree(grid, x + dx, y + dy);
        };
        if (IsFree(grid, x, y) &&
            (facesCorner(-1, -1) || facesCorner(-1, 1) || facesCorner(1, -1) || facesCorner(1, 1))) {
          // The scan goes by x and then y, and the comparison below holds the geometry to that
          // same order.
          expected.push_back({x, y});
        }
      }
    }
    EXPECT_EQ(Geometry::CreateGeometry(grid).corners(), expected) << percent;
  }
}

TEST_F(GridGeometry, ClipsBoxesToTheGrid) {
  Grid grid(4, 3);
  grid(0, 0) = 1;
  grid(3, 2) = 7;
  grid(1, 1) = -1;
  const Geometry geometry = Geometry::CreateGeometry(grid);
  // Corners may come in either order and lie far outside, so each box is asked both ways round.
  // The first box covers the cell with -1 and still counts as free: a cell blocks when its value
  // is positive.
  const struct {
    Cell a, b;
    bool blocked;
  } cases[] = {{{1, 0}, {2, 2}, false},
               {{3, 1}, {1, 2}, true},
               {{3, 2}, {99, 99}, true},
               {{4, 0}, {99, 99}, false},
               {{-1, -1}, {-9, -9}, false},
               {{INT_MIN, 1}, {INT_MAX, 1}, false},
               {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, true}};
  for (const auto& [a, b, blocked] : cases) {
    EXPECT_EQ(geometry.StabBox(a[0], a[1], b[0], b[1]), blocked) << a[0] << ' ' << a[1];
    EXPECT_EQ(geometry.StabBox(b[0], b[1], a[0], a[1]), blocked) << a[0] << ' ' << a[1];
  }
  // Counts blocked cells rather than adding values: 1 and 7 count once each and -1 not at all. The
  // position past the edge is clipped to the whole grid.
  EXPECT_EQ(geometry.integrate(9, 9), 2);
}

TEST_F(GridGeometry, RejectsAnEmptyGrid) {
  for (const Grid& grid : {Grid(), Grid(0, 3), Grid(3, 0)}) {
    EXPECT_THROW(Geometry::CreateGeometry(grid), std::invalid_argument);
  }
  // Outlines, unlike the geometry, accept an empty grid and yield none.
  EXPECT_TRUE(Countour2D::GetParallelCountours(Grid(3, 0), 0)->empty());
}

TEST_F(GridGeometry, SavesAMatrixAsALineForEachX) {
  Grid grid(2, 3);
  grid(0, 2) = -1200;
  // The random suffix keeps test processes that run side by side out of each other's file.
  const std::string file = testing::TempDir() + "matrix-" + std::to_string(std::random_device()());
  // Writes a longer matrix first, so leftovers would show if the second save did not replace the
  // content.
  Geometry::saveMatrix(Grid(9, 9), file);
  Geometry::saveMatrix(grid, file);
  EXPECT_EQ((std::ostringstream() << std::ifstream(file).rdbuf()).str(), "0 0 -1200\n0 0 0\n");
  // The path treats a regular file as a directory, so it cannot be opened.
  EXPECT_THROW(Geometry::saveMatrix(grid, file + "/below"), std::runtime_error);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace GridPath
