#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "NkLibs/GridPath/Bucket.h"

namespace GridPath {

/// A node of the partition tree: it splits its corners at a column. It owns its children, not its vertices.
struct Node {
  Node(int x, std::vector<Bucket> buckets, std::unique_ptr<const Node> left,
       std::unique_ptr<const Node> right)
      : X(x), Buckets(std::move(buckets)), Left(std::move(left)), Right(std::move(right)) {}

  int X;
  std::vector<Bucket> Buckets;        ///< By row.
  std::unique_ptr<const Node> Left;   ///< The corners before column X; null when there are none.
  std::unique_ptr<const Node> Right;  ///< The corners after it.
  std::vector<Vertex*> Verts;         ///< Of a leaf only.
  bool Leaf = false;
};

/// A node with too few corners to split. It adds no fields, so it can be stored as a Node.
struct Leaf final : Node {
  explicit Leaf(std::vector<Vertex*> verts) : Node(0, {}, nullptr, nullptr) {
    Verts = std::move(verts);
    Node::Leaf = true;
  }
};

}  // namespace GridPath
