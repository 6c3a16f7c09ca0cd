/*
 * Builds the tree of split columns and, along the way, the graph's vertices and edges. MakeTree
 * recurses into the corners on either side of a column, then groups those that see the column into
 * buckets. Small sets become leaves, where each pair is tested directly. The map from corner to
 * vertex is shared by all levels: leaves and split columns fill it, and buckets look their corners
 * up in it.
 */
#include "NkLibs/GridPath/TreeBuilder.h"

#include <algorithm>
#include <span>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

#include "NkLibs/GridPath/L1PathPlanner.h"

namespace GridPath {
namespace {

/// The order in which this adds vertices and edges decides which of several equally short paths a search
/// finds. Changing it splits lockstep peers of different versions.
class TreeBuilder {
 public:
  TreeBuilder(const Geometry& geometry, Graph& graph) : m_Geometry(geometry), m_Graph(graph) {}

  std::unique_ptr<const Node> Build() && {
    const auto& corners = m_Geometry.corners();
    m_Corners.reserve(corners.size());
    return MakeTree(corners);
  }

 private:
  std::unique_ptr<const Node> MakeTree(std::span<const Cell> corners) {
    if (corners.empty()) return nullptr;
    if (corners.size() < L1PathPlanner::LEAF_CUTOFF) return std::make_unique<const Node>(MakeLeaf(corners));

    // The corner picked here goes into neither half, so both are smaller than the input and the
    // recursion ends, whatever the order of the corners.
    const int x = ColumnOf(corners[corners.size() / 2]);
    const auto partition = L1PathPlanner::MakePartition(x, corners, m_Geometry);
    auto left = MakeTree(partition.left);
    auto right = MakeTree(partition.right);
    // MakeBucket finds vertices with at(), which throws for an unknown corner. The halves and the
    // corners on the column must therefore all be added before MakeBuckets runs.
    for (const Cell& corner : partition.on) AddCorner(corner);
    return std::make_unique<const Node>(x, MakeBuckets(partition.vis, x), std::move(left), std::move(right));
  }

  Leaf MakeLeaf(std::span<const Cell> corners) {
    std::vector<Vertex*> verts;
    verts.reserve(corners.size());
    for (const Cell& corner : corners) {
      Vertex* v = AddCorner(corner);
      // The new vertex is not yet in the list, so it is never linked to itself and each pair is
      // tested once; 63 corners make 1953 tests.
      for (Vertex* earlier : verts) LinkIfVisible(*v, *earlier);
      verts.push_back(v);
    }
    return Leaf(std::move(verts));
  }

  std::vector<Bucket> MakeBuckets(std::span<const Cell> corners, int x) {
    std::vector<Bucket> buckets;
    while (!corners.empty()) {
      // A bucket is stretched to the end of its last row, so the next one starts in a later row.
      // If the 32nd and 33rd corners share a row, the bucket takes 33. The lookup by row in
      // ConnectNodes depends on this.
      std::size_t count = std::min<std::size_t>(L1PathPlanner::BUCKET_SIZE, corners.size());
      while (count < corners.size() && RowOf(corners[count]) == RowOf(corners[count - 1])) ++count;

      Bucket bucket = MakeBucket(corners.first(count), x);
      if (!buckets.empty()) LinkIfVisible(*buckets.back().Bottom, *bucket.Top);
      buckets.push_back(std::move(bucket));
      corners = corners.subspan(count);
    }
    return buckets;
  }

  Bucket MakeBucket(std::span<const Cell> corners, int x) {
    Bucket bucket{.Y0 = RowOf(corners.front()), .Y1 = RowOf(corners.back())};
    auto& on = bucket.On;
    for (const Cell& corner : corners) {
      auto& side = ColumnOf(corner) < x ? bucket.Left : ColumnOf(corner) > x ? bucket.Right : on;
      side.push_back(m_Corners.at(corner));
    }

    // Steiner points close both ends. Their cells are free, as each row has a corner that sees the column.
    if (on.empty() || on.front()->Y != bucket.Y0) on.insert(on.begin(), &m_Graph.AddVertex(x, bucket.Y0));
    // The front has been filled by now, so back() is valid. A bucket of a single row gets no
    // second vertex, and its Top and Bottom are the same.
    if (on.back()->Y != bucket.Y1) on.push_back(&m_Graph.AddVertex(x, bucket.Y1));
    bucket.Top = on.front();
    bucket.Bottom = on.back();

    // Pairs on the same side are not linked here, as the subtree of that half deals with them.
    Bipartite(bucket.Left, bucket.Right);
    Bipartite(on, bucket.Left);
    Bipartite(on, bucket.Right);
    for (std::size_t i = 1; i < on.size(); ++i) LinkIfVisible(*on[i - 1], *on[i]);
    return bucket;
  }

  void Bipartite(std::span<Vertex* const> a, std::span<Vertex* const> b) const {
    for (Vertex* u : a) {
      for (Vertex* v : b) LinkIfVisible(*u, *v);
    }
  }

  void LinkIfVisible(Vertex& u, Vertex& v) const {
    if (!m_Geometry.StabBox(u.X, u.Y, v.X, v.Y)) Graph::Link(u, v);
  }

  Vertex* AddCorner(const Cell& corner) {
    // The address is kept in the map, the buckets and the leaves, so it must stay valid while the
    // graph grows.
    return m_Corners[corner] = &m_Graph.AddVertex(ColumnOf(corner), RowOf(corner));
  }

  const Geometry& m_Geometry;
  Graph& m_Graph;
  boost::unordered_flat_map<Cell, Vertex*> m_Corners;
};

}  // namespace

std::unique_ptr<const Node> BuildTree(const Geometry& geometry, Graph& graph) {
  return TreeBuilder(geometry, graph).Build();
}

}  // namespace GridPath
