/*
 * Times the path planner against a plain A* on the same 512 by 512 grids, and the planner's
 * construction against a single A* query. A Scenario draws a grid and its queries from a fixed
 * seed, and runs both searches on each drawn pair to check that their lengths agree. Rooms and
 * Maze each build their scenario on first use and keep it, so later rounds measure the same
 * queries.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "NkLibs/GridPath/L1PathPlanner.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "bench/Ratio.h"
#include "tests/support/Grids.h"

namespace NkBench {
namespace {

using GridPath::L1PathPlanner;
using GridPath::Point;
using NkLibs::NkAllocator;
using NkTest::Grid;

// At most 1024, because a heap entry holds each coordinate in 10 bits.
constexpr int GRID_SIZE = 512;
constexpr std::size_t QUERY_COUNT = 256;

/// A* over the cells: a binary heap, the Manhattan estimate, ties broken toward the goal, and arrays that are
/// reused without clearing.
class GridAStar {
 public:
  // The border cells are never written here, so they keep the zero that marks a cell as blocked.
  explicit GridAStar(const Grid& grid) : m_Visits(STRIDE * STRIDE), m_Free(STRIDE * STRIDE) {
    for (int x = 0; x < GRID_SIZE; ++x) {
      for (int y = 0; y < GRID_SIZE; ++y) m_Free[IndexOf({x, y})] = grid(x, y) == 0;
    }
  }

  double Search(Point start, Point target, std::vector<Point>& path) {
    // A new number makes the visits of earlier searches stale at once. It is at least 1, so
    // untouched visits, which hold 0, never match.
    ++m_Query;
    m_Open.clear();
    const auto reach = [&](Point cell, int cost, int step) {
      const int index = IndexOf(cell);
      Visit& visit = m_Visits[index];
      if (!m_Free[index] || (visit.query == m_Query && visit.cost <= cost)) return;
      visit = {m_Query, cost, step};
      const std::uint64_t estimate = std::abs(cell.x - target.x) + std::abs(cell.y - target.y);
      // The smallest entry has the lowest total, then the lowest estimate. Cost 3 and estimate 5
      // at (2, 7) pack as 8, 5, 2, 7, and the cost is read back as 8 - 5.
      m_Open.push_back((cost + estimate) << 40 | estimate << 20 | cell.x << 10 | cell.y);
      std::ranges::push_heap(m_Open, std::greater());
    };

    reach(start, 0, 0);
    while (!m_Open.empty()) {
      std::ranges::pop_heap(m_Open, std::greater());
      const std::uint64_t entry = m_Open.back();
      m_Open.pop_back();
      const Point cell{static_cast<int>(entry >> 10 & 0x3FF), static_cast<int>(entry & 0x3FF)};
      const int cost = static_cast<int>((entry >> 40) - (entry >> 20 & 0xFFFFF));
      // A cheaper way to a cell adds a second entry and leaves the first in the heap, to be
      // dropped here.
      if (cost > m_Visits[IndexOf(cell)].cost) continue;
      // The estimate never exceeds the real distance and changes by one per step, so the first
      // time the target is taken out its cost is the shortest.
      if (cell == target) {
        AppendPath(start, target, path);
        return cost;
      }
      for (int step = 0; step < 4; ++step) {
        reach({cell.x + NkTest::STEPS[step].x, cell.y + NkTest::STEPS[step].y}, cost + 1, step);
      }
    }
    return GridPath::NO_PATH;
  }

 private:
  /// A blocked border saves the bounds checks.
  static constexpr int STRIDE = GRID_SIZE + 2;

  struct Visit {
    int query;
    int cost : 29;
    // Signed, so three bits hold -4 to 3, enough for the four step indices.
    int step : 3;
  };

  // The offset of one gives neighbours just outside the grid a border cell: (-1, -1) is 0 and (0,
  // 0) is 515.
  static int IndexOf(Point cell) { return (cell.x + 1) * STRIDE + cell.y + 1; }

  // Undoes the step that reached each cell, so the path is appended from the target back to the
  // start, both included.
  void AppendPath(Point start, Point cell, std::vector<Point>& path) const {
    while (path.emplace_back(cell) != start) {
      const Point step = NkTest::STEPS[m_Visits[IndexOf(cell)].step];
      cell = {cell.x - step.x, cell.y - step.y};
    }
  }

  std::vector<Visit> m_Visits;
  std::vector<std::uint8_t> m_Free;
  std::vector<std::uint64_t> m_Open;  // from the top bits down: cost plus estimate, estimate, x, y
  int m_Query = 0;
};

L1PathPlanner Plan(const Grid& grid) {
  NkAllocator::Init(std::make_shared<NkLibs::PoolDictionary>());
  return L1PathPlanner::CreatePlanner(grid);
}

/// A grid, both searches over it, and connected pairs on whose distance they agree.
struct Scenario {
  // The initialisers rely on the order of the members: the generator draws from random, and both
  // searchers read the finished grid.
  explicit Scenario(Grid (*generate)(int, int, std::mt19937&), int scale)
      : grid(generate(GRID_SIZE, scale, random)), planner(Plan(grid)), baseline(grid) {
    std::vector<Point> path;
    while (queries.size() < QUERY_COUNT) {
      const Point start = NkTest::RandomCell(grid, random);
      const Point target = NkTest::RandomCell(grid, random);
      const double length = baseline.Search(start, target, path);
      if (planner.Search(start, target, path) != length) throw std::logic_error("the searches disagree");
      // Unconnected pairs are checked for agreement but not kept, and do not count toward the 256.
      if (length < GridPath::NO_PATH) queries.emplace_back(start, target);
    }
  }

  std::mt19937 random{1};
  Grid grid;
  L1PathPlanner planner;
  GridAStar baseline;
  std::vector<std::pair<Point, Point>> queries;
};

Scenario& Rooms() {
  static Scenario scenario(NkTest::RoomsGrid, 16);
  return scenario;
}

Scenario& Maze() {
  static Scenario scenario(NkTest::MazeGrid, 8);
  return scenario;
}

/// Whole batches, so that both sides answer the same queries. The time is that of one.
template <Scenario& (*GetScenario)(), auto Searcher>
void Queries(benchmark::State& state) {
  Scenario& scenario = GetScenario();
  std::vector<Point> path;
  // Each pass counts as 256 iterations, so it must answer exactly that many queries.
  while (state.KeepRunningBatch(QUERY_COUNT)) {
    for (const auto& [start, target] : scenario.queries) {
      path.clear();
      benchmark::DoNotOptimize((scenario.*Searcher).Search(start, target, path));
    }
  }
}

void Build(benchmark::State& state) {
  const Grid& grid = Rooms().grid;
  for (auto _ : state) {
    benchmark::DoNotOptimize(L1PathPlanner::CreatePlanner(grid));
    // Ends any loans of temporaries, so they do not pile up from build to build.
    NkAllocator::Update(0);
  }
}

// The planner may take at most an eightieth of the baseline's time.
const Registration ROOMS({"path-rooms", 0.0125, Queries<Rooms, &Scenario::planner>,
                          Queries<Rooms, &Scenario::baseline>});
const Registration MAZE({"path-maze", 0.003, Queries<Maze, &Scenario::planner>,
                         Queries<Maze, &Scenario::baseline>});
const Registration BUILD({"path-build", 20, Build, Queries<Rooms, &Scenario::baseline>});

}  // namespace
}  // namespace NkBench
