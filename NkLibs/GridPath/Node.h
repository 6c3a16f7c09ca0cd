#pragma once

#include <utility>
#include <vector>

#include "NkLibs/GridPath/Bucket.h"

namespace GridPath {

/// A node of the partition tree: it splits its corners at a column. It owns neither children nor vertices.
struct Node {
  Node(int x, std::vector<Bucket> buckets, const Node* left, const Node* right)
      : X(x), Buckets(std::move(buckets)), Left(left), Right(right) {}

  int X;
  std::vector<Bucket> Buckets;  ///< By row.
  const Node* Left;             ///< The corners before column X; null when there are none.
  const Node* Right;            ///< The corners after it.
  std::vector<Vertex*> Verts;   ///< Of a leaf only.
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
