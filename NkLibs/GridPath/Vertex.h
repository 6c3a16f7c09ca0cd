#pragma once

#include <vector>

#include "NkLibs/GridPath/KeyComparer.h"
#include "NkLibs/GridPath/LandmarksHelper.h"

namespace GridPath {

/// A vertex of the search graph. It is also a node of a pairing heap and of the list of vertices that a query
/// has touched, so a search needs no memory of its own.
///
/// The heap operations are called on the root, which is NIL for an empty heap, and return the new root. How
/// they break ties decides which of several equally short paths is found: lockstep peers rely on it.
class Vertex {
  static Vertex _nil;

 public:
  /// Stands for the absent vertex in the heap links. Its Parent is written at will and never read.
  static constexpr Vertex* NIL = &_nil;

  /// The bits of State. SETTLED stands alone.
  static constexpr int TARGET = 1;
  static constexpr int REACHED = 2;
  static constexpr int SETTLED = 4;

  constexpr Vertex(int x, int y) : X(x), Y(y) {}

  /// Joins the two vertices in both directions.
  void AddEdge(Vertex& other) {
    Edges.push_back(&other);
    other.Edges.push_back(this);
  }

  double DistanceTo(int x, int y) const { return L1Distance(X, Y, x, y); }
  double DistanceTo(const Vertex& other) const { return DistanceTo(other.X, other.Y); }

  /// Makes `b` the first child.
  [[nodiscard]] Vertex* Link(Vertex* b) {
    Adopt(b);
    Right = NIL;
    return this;
  }

  /// On a tie `b` stays on top.
  [[nodiscard]] Vertex* Merge(Vertex* b) {
    if (this == NIL) return b;
    if (b == NIL) return this;
    return Weight < b->Weight ? Link(b) : b->Link(this);
  }

  /// On a tie `node` becomes the root.
  [[nodiscard]] Vertex* Push(Vertex* node) {
    if (this == NIL) return node;
    return Weight < node->Weight ? Adopt(node) : node->Adopt(this);
  }

  /// Removes the root.
  [[nodiscard]] Vertex* Pop();

  /// To be called once the Weight of `p`, which is in the heap, has been lowered. On a tie the root stays.
  [[nodiscard]] Vertex* DecreaseKey(Vertex* p);

  /// Called on the head of the touched list; returns the new head. A vertex already listed stays where it is.
  [[nodiscard]] Vertex* Insert(Vertex* node) {
    if (node->NextFree) return this;
    node->NextFree = this;
    return node;
  }

  /// Called on the head of the touched list: dissolves it and resets each vertex's State and heap links.
  void Clear();

  int X;
  int Y;
  int State = 0;
  int Component = 0;
  double Heuristic = 0.25;     ///< The estimate of the distance to the query's target.
  double Weight = 0.25;        ///< The heap key; the smallest is the root.
  Vertex* Left = NIL;          ///< The first child.
  Vertex* Right = NIL;         ///< The next sibling.
  Vertex* Parent = NIL;        ///< The parent of a first child, the previous sibling of any other.
  Vertex* Pred = nullptr;      ///< Where the search came from; null at a source.
  Vertex* NextFree = nullptr;  ///< The next in the touched list.
  std::vector<Vertex*> Edges;
  /// The distance to each landmark of the component.
  LandmarksHelper::Distances Landmark = LandmarksHelper::EmptyLandMarks;

 private:
  constexpr Vertex(int x, int y, double weight) : X(x), Y(y), Weight(weight) {}

  Vertex* Adopt(Vertex* child) {
    child->Right = Left;
    Left->Parent = child;
    child->Parent = this;
    Left = child;
    return this;
  }
};

using VertexComparer = KeyComparer<&Vertex::X, &Vertex::Y>;

}  // namespace GridPath
