/*
 * Answers shortest-path queries on a fixed grid from a graph built once and a tree of split
 * columns. CreatePlanner has the tree fill the graph before it calls the graph's Init. A query
 * first tries the free box between its two points; failing that, it walks down the tree to attach
 * both points to the graph, then searches it. MakePartition supplies the row order that the walk's
 * bucket lookup relies on.
 */
#include "NkLibs/GridPath/L1PathPlanner.h"

#include <array>
#include <utility>

#include "NkLibs/GridPath/TreeBuilder.h"

namespace GridPath {

L1PathPlanner L1PathPlanner::CreatePlanner(const Matrix<int>& grid) {
  Geometry geometry = Geometry::CreateGeometry(grid);
  GridPath::Graph graph;
  auto root = BuildTree(geometry, graph);
  graph.Init();
  return {std::move(geometry), std::move(graph), std::move(root)};
}

L1PathPlanner::L1PathPlanner(Geometry geometry, GridPath::Graph graph, std::unique_ptr<const Node> root)
    : _geometry(std::move(geometry)), _graph(std::move(graph)), _root(std::move(root)) {}

double L1PathPlanner::Search(Point start, Point target, std::vector<Point>& outPath) {
  if (!_geometry.StabBox(target.x, target.y, start.x, start.y)) {
    outPath.push_back(target);
    if (start != target) outPath.push_back(start);
    return L1Distance(target.x, target.y, start.x, start.y);
  }
  // Equal points get this far only when StabBox has refused the box of their single cell.
  if (start == target) return NO_PATH;

  // AddTarget and AddSource are given just the vertex, so the query's points have to be set first.
  _graph.SetSourceAndTarget(start.x, start.y, target.x, target.y);
  ConnectNodes(_geometry, _graph, _root.get(), true, target.x, target.y);
  ConnectNodes(_geometry, _graph, _root.get(), false, start.x, start.y);
  const double length = _graph.Search();
  if (length < NO_PATH) _graph.GetPath(outPath);
  return length;
}

L1PathPlanner::Partition L1PathPlanner::MakePartition(int x, std::span<const Cell> corners,
                                                      const Geometry& geom) {
  Partition partition{.x = x};
  std::vector<Cell> visible;
  for (const Cell& corner : corners) {
    if (ColumnOf(corner) < x) partition.left.push_back(corner);
    if (ColumnOf(corner) > x) partition.right.push_back(corner);
    if (!geom.StabRay(ColumnOf(corner), RowOf(corner), x)) visible.push_back(corner);
  }
  std::ranges::sort(visible, PairComparer::Instance);

  for (std::size_t i = 0; i < visible.size(); ++i) {
    const auto [column, row] = visible[i];
    // In this order a row's nearest left corner is the last before x, and its nearest right one
    // the first after. With x = 10 and columns 3, 7, 12 and 15, 7 hides 3 and 12 hides 15.
    const bool hiddenOnLeft =
        i + 1 < visible.size() && RowOf(visible[i + 1]) == row && ColumnOf(visible[i + 1]) < x;
    const bool hiddenOnRight = i > 0 && RowOf(visible[i - 1]) == row && ColumnOf(visible[i - 1]) > x;
    if (!hiddenOnLeft && !hiddenOnRight) partition.vis.push_back(visible[i]);
    if (column == x) partition.on.push_back(visible[i]);
  }
  return partition;
}

void L1PathPlanner::ConnectNodes(const Geometry& geom, GridPath::Graph& graph, const Node* node,
                                 bool isTarget, int x, int y) {
  const auto connect = [&](std::span<Vertex* const> nodes) {
    ConnectList(nodes, geom, graph, isTarget, x, y);
  };
  for (; node; node = (x < node->X ? node->Left : node->Right).get()) {
    if (node->Leaf) return connect(node->Verts);

    // A bucket that starts in row y counts as the next one. Either choice gives a shortest path, but peers
    // must make the same.
    const auto& buckets = node->Buckets;
    // Buckets do not share rows, so y can lie inside only the last one that starts before it. With
    // rows 0 to 9 and 12 to 20, y = 5 is inside the first, while y = 9, 11 or 12 connects to the
    // vertices at rows 9 and 12.
    const int found = FindFirstIndexGreaterThanOrEqualTo(buckets, y, CompareBucket);
    const std::size_t next = found < 0 ? buckets.size() : static_cast<std::size_t>(found);
    const Bucket* before = next > 0 ? &buckets[next - 1] : nullptr;
    if (before && y < before->Y1) {
      // Corners on the point's own side are left to the nodes further down.
      if (x <= node->X) connect(before->Right);
      if (x >= node->X) connect(before->Left);
      connect(before->On);
    } else {
      connect(std::array{before ? before->Bottom : nullptr, found < 0 ? nullptr : buckets[next].Top});
    }
    if (x == node->X) return;
  }
}

void L1PathPlanner::ConnectList(std::span<Vertex* const> nodes, const Geometry& geom, GridPath::Graph& graph,
                                bool isTarget, int x, int y) {
  for (Vertex* v : nodes) {
    if (!v || geom.StabBox(v->X, v->Y, x, y)) continue;
    if (isTarget) {
      graph.AddTarget(*v);
    } else {
      graph.AddSource(*v);
    }
  }
}

}  // namespace GridPath
