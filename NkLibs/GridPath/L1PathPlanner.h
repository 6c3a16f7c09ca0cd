#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "NkLibs/GridPath/Geometry.h"
#include "NkLibs/GridPath/Graph.h"
#include "NkLibs/GridPath/Node.h"
#include "NkLibs/GridPath/Point.h"

namespace GridPath {

/// Shortest four-connected paths on a grid that does not change. Of several equally short paths, every build
/// on every processor finds the same one. Main thread only.
///
/// Two cells see each other when the box they span is free, and their L1 distance is then a path's length.
/// The planner joins corners that see each other into a graph, which a tree of split columns keeps sparse.
class L1PathPlanner {
 public:
  /// Fewer corners than this are not split.
  static constexpr int LEAF_CUTOFF = 64;
  /// A bucket takes this many corners, and then the rest of its last row.
  static constexpr int BUCKET_SIZE = 32;

  using PairComparer = KeyComparer<RowOf, ColumnOf>;

  /// Corners split at column `x`.
  struct Partition {
    int x = 0;
    std::vector<Cell> left;
    std::vector<Cell> right;
    std::vector<Cell> on;
    /// Row by row, the corners that see the column along it: the nearest on the left, the one on the column,
    /// the nearest on the right.
    std::vector<Cell> vis;
  };

  /// Does the expensive work, and does not keep the grid. NkAllocator must have been initialised. Throws
  /// std::invalid_argument for an empty grid.
  static L1PathPlanner CreatePlanner(const Matrix<int>& grid);

  /// The tree's nodes point into `graph`, so move it in. A null root stands for a grid without corners.
  L1PathPlanner(Geometry geometry, GridPath::Graph graph, std::unique_ptr<const Node> root);

  GridPath::Graph& Graph() { return _graph; }
  const GridPath::Graph& Graph() const { return _graph; }

  /// The length of a shortest path, whose points are appended from `target` back to `start`; or NO_PATH, and
  /// nothing is appended. Each point sees the next. Allocates nothing but the growth of `outPath`.
  ///
  /// A point outside the grid is no error, and what lies there counts as free. But no corners lie there, so
  /// a way round the outside of the grid may be missed.
  double Search(Point start, Point target, std::vector<Point>& outPath);

  static std::int64_t CompareBucket(const Bucket& bucket, int y) { return Difference(bucket.Y0, y); }

  /// The first index at which compare(element, value) is not negative, or -1. The comparison must not
  /// decrease along the list.
  template <class List, class U, class Compare>
  static int FindFirstIndexGreaterThanOrEqualTo(const List& list, const U& value, Compare compare) {
    const auto found =
        std::ranges::partition_point(list, [&](const auto& element) { return compare(element, value) < 0; });
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
  }

  static Partition MakePartition(int x, std::span<const Cell> corners, const Geometry& geom);

  /// Attaches the query's target or source (x, y) to the vertices it sees on its way down from `node`.
  static void ConnectNodes(const Geometry& geom, GridPath::Graph& graph, const Node* node, bool isTarget,
                           int x, int y);
  /// Attaches it to those of `nodes` that it sees, skipping null ones.
  static void ConnectList(std::span<Vertex* const> nodes, const Geometry& geom, GridPath::Graph& graph,
                          bool isTarget, int x, int y);

 private:
  Geometry _geometry;
  GridPath::Graph _graph;
  std::unique_ptr<const Node> _root;
};

}  // namespace GridPath
