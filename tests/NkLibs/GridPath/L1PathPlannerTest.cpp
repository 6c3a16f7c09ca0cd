/*
 * Holds the path planner to the true shortest distance, found by a breadth-first search on many
 * random grids, and to a few paths worked out by hand. A search returns the length, or NO_PATH,
 * and appends the turning points from the target back to the start. Further tests cover
 * coordinates far outside the grid, searching without allocation, and two helpers for row lookup
 * and for resetting distances.
 */
#include <climits>
#include <ostream>

#include <gtest/gtest.h>

#include "NkLibs/GridPath/L1PathPlanner.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Grids.h"
#include "tests/support/RecordingGameLog.h"

namespace GridPath {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// in the namespace of Point.
void PrintTo(Point point, std::ostream* out) { *out << point.ToString(); }

namespace {

using namespace NkTest;
using Path = std::vector<Point>;

class PathPlanner : public testing::Test {
 protected:
  PathPlanner() { NkLibs::NkAllocator::Init(std::make_shared<NkLibs::PoolDictionary>()); }

  /// Compares a few dozen queries, blocked and cut-off ones among them, with a breadth-first search.
  void ExpectShortestPaths(const Grid& grid) {
    auto planner = L1PathPlanner::CreatePlanner(grid);
    for (int i = 0; i < 6; ++i) {
      const Point start = RandomCell(grid, random);
      // One breadth-first pass gives the distance from this start to each cell, so it serves all
      // 15 targets.
      const Grid steps = StepsFrom(grid, start);
      for (int k = 0; k < 15; ++k) {
        // The first target is the start itself, which covers the path of length 0.
        const Point target = k == 0 ? start : RandomCell(grid, random);
        SCOPED_TRACE(start.ToString() + " to " + target.ToString());
        const int expected = steps(target.x, target.y);
        Path path;
        // The reference marks a missing path with an int of its own, so it is translated to the
        // planner's value before comparing.
        ASSERT_EQ(planner.Search(start, target, path), expected == UNREACHABLE ? NO_PATH : expected);
        ASSERT_EQ(path.empty(), expected == UNREACHABLE);
        if (path.empty()) continue;
        ASSERT_EQ(path.front(), target);
        ASSERT_EQ(path.back(), start);
        // A right length alone could hide a path through a wall, so the points are walked as well.
        ASSERT_EQ(StepsAlong(path, grid), expected);
      }
    }
  }

  /// Walks the path cell by cell. UNREACHABLE when it meets an obstacle.
  static int StepsAlong(const Path& path, const Grid& grid) {
    // Goes along x first and then along y, so two neighbouring points need not share a row or
    // column, but this one bend between them must be free. From {1, 3} to {0, 0} it takes 1 step
    // in x and 3 in y. The first cell itself is not checked.
    int steps = 0;
    Point at = path.front();
    for (const Point next : path) {
      for (; at != next; ++steps) {
        if (at.x != next.x) {
          at.x += at.x < next.x ? 1 : -1;
        } else {
          at.y += at.y < next.y ? 1 : -1;
        }
        if (!IsFree(grid, at.x, at.y)) return UNREACHABLE;
      }
    }
    return steps;
  }

  static L1PathPlanner AroundAWall() {
    Grid grid(5, 5);
    // Blocks x 2 for y 0 to 3 and leaves {2, 4} as the one gap, so crossing from side to side
    // leads through row 4.
    Fill(grid, {2, 0}, {2, 3}, 1);
    // The grid dies with this function, so the planner has to live on what it took over when it
    // was created.
    return L1PathPlanner::CreatePlanner(grid);
  }

  std::mt19937 random{1};
};

TEST_F(PathPlanner, FindsShortestPathsOnRandomGrids) {
  for (int round = 0; round < 24; ++round) {
    const int size = 2 + 3 * round;
    Grid walls = NoiseGrid(size, size, 4, random);
    // Cuts the grid in two from edge to edge, so many targets cannot be reached.
    Fill(walls, {size / 2, 0}, {size / 2, size}, 1);
    Grid diagonals(size, size);
    // Draws slanted runs of six cells, rising and falling by turns. The cells touch at their
    // corners, yet no horizontal or vertical step slips between them.
    for (int i = 0; i < size / 2; ++i) {
      const auto [x, y] = RandomCell(diagonals, random);
      for (int k = 0; k < 6; ++k)
        Fill(diagonals, {x + k, y + (i % 2 ? k : -k)}, {x + k, y + (i % 2 ? k : -k)}, 1);
    }
    const std::pair<const char*, Grid> grids[] = {
        {"noise", NoiseGrid(size, 1 + Below(90, random), round % 8 * 5, random)},
        {"rooms", RoomsGrid(size, 3 + round % 5, random)},
        {"maze", MazeGrid(size, 1 + round % 3, random)},
        {"walls", walls},
        {"diagonals", diagonals}};
    for (const auto& [kind, grid] : grids) {
      // An ASSERT inside the helper leaves just the helper; this check ends the test as well.
      ASSERT_NO_FATAL_FAILURE(ExpectShortestPaths(grid)) << kind << ' ' << round;
    }
  }
}

TEST_F(PathPlanner, AppendsFromTheTargetBackToTheStart) {
  auto planner = AroundAWall();
  const struct {
    Point start, target;
    double length;
    // The first case climbs 4 to the gap, crosses 4 and descends 4, which makes 12. A start that
    // equals the target gives one point and length 0, unless the cell is blocked.
    Path appended;
  } cases[] = {{{0, 0}, {4, 0}, 12, {{4, 0}, {3, 0}, {3, 4}, {1, 4}, {0, 4}, {0, 0}}},
               {{0, 0}, {3, 4}, 7, {{3, 4}, {1, 4}, {0, 4}, {0, 0}}},
               {{0, 0}, {1, 3}, 4, {{1, 3}, {0, 0}}},
               {{1, 1}, {1, 1}, 0, {{1, 1}}},
               {{2, 1}, {2, 1}, NO_PATH, {}},
               {{0, 0}, {2, 1}, NO_PATH, {}}};
  Path path, expected;
  for (const auto& [start, target, length, appended] : cases) {
    EXPECT_EQ(planner.Search(start, target, path), length);
    // `path` is not cleared between the cases: a search adds to what is there, and a failed one
    // adds nothing.
    expected.insert(expected.end(), appended.begin(), appended.end());
    ASSERT_EQ(path, expected);
  }
}

TEST_F(PathPlanner, MeasuresFromFarOutsideTheGridWithoutWrapping) {
  auto planner = AroundAWall();
  // INT_MAX - INT_MIN is 4294967295, which does not fit an int. Row 4 passes the gap in a straight
  // line; row 0 has to go 4 up and 4 down, hence the extra 8.
  constexpr double SPAN = UINT_MAX;
  Path path;
  EXPECT_EQ(planner.Search({INT_MIN, 4}, {INT_MAX, 4}, path), SPAN);
  EXPECT_EQ(planner.Search({INT_MIN, 0}, {INT_MAX, 0}, path), SPAN + 8);
}

TEST_F(PathPlanner, SearchesWithoutAllocating) {
  const Grid grid = RoomsGrid(96, 6, random);
  auto planner = L1PathPlanner::CreatePlanner(grid);
  Path path;
  // The path grows over all 50 searches, so without this room the vector's own growth would be
  // counted.
  path.reserve(10'000);
  const AllocationCounter allocations;
  for (int i = 0; i < 50; ++i) planner.Search(RandomCell(grid, random), RandomCell(grid, random), path);
  EXPECT_EQ(allocations.Count(), 0u);
  // Makes sure that the searches found paths, as failed ones would append nothing and prove
  // little.
  EXPECT_GT(path.size(), 100u);
}

TEST_F(PathPlanner, FindsTheFirstBucketAtOrAfterARow) {
  const auto find = [](const std::vector<Bucket>& buckets, int y) {
    return L1PathPlanner::FindFirstIndexGreaterThanOrEqualTo(buckets, y, L1PathPlanner::CompareBucket);
  };
  const std::vector<Bucket> buckets{{.Y0 = 2}, {.Y0 = 5}, {.Y0 = 9}};
  // The buckets are sorted by row. Row 3 falls between 2 and 5 and gives index 1; row 10 is past
  // the last and gives -1, as does an empty list.
  for (const auto& [y, index] : {std::pair{INT_MIN, 0}, {2, 0}, {3, 1}, {9, 2}, {10, -1}}) {
    EXPECT_EQ(find(buckets, y), index) << y;
  }
  EXPECT_EQ(find({}, 0), -1);
}

TEST(LandmarksHelper, ResetReportsAWrongLength) {
  RecordingGameLog log;
  std::vector<double> distances(17);
  // Sixteen entries is the expected length: they are set to NO_PATH and nothing is logged.
  LandmarksHelper::Reset(std::span(distances).first(16));
  EXPECT_EQ(std::ranges::count(distances, NO_PATH), 16);
  EXPECT_TRUE(log.lines.empty());

  LandmarksHelper::Reset(distances);
  // With 17 entries the call logs a message and the last one keeps its 0. The empty span logs too
  // and then throws, which makes the two messages below.
  EXPECT_EQ(distances.back(), 0);
  EXPECT_THROW(LandmarksHelper::Reset({}), std::out_of_range);
  EXPECT_EQ(log.lines, std::vector<std::string>(2, "Error: Invalid landmark array to reset!"));
}

}  // namespace
}  // namespace GridPath
