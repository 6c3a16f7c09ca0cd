#pragma once

#include <span>
#include <vector>

#include "NkLibs/GridPath/Point.h"
#include "NkLibs/GridPath/Vertex.h"

namespace GridPath {

/// Cells joined by edges as long as their L1 distance, searched by A* with landmark bounds.
///
/// Add the vertices and edges, then call Init once. A query is SetSourceAndTarget, every AddTarget, every
/// AddSource, Search and, if that found a path, GetPath. It allocates nothing. One query runs at a time.
class Graph {
 public:
  Graph();
  Graph(Graph&&) = default;
  Graph& operator=(Graph&&) = default;

  /// In the order they were added.
  const std::vector<Vertex*>& Verts() const { return _verts; }

  /// The graph owns the vertex. It keeps its address, also when the graph is moved.
  Vertex& AddVertex(int x, int y);
  static void Link(Vertex& u, Vertex& v) { u.AddEdge(v); }

  /// Finds the components and the landmarks of each.
  void Init();
  /// Sets each vertex's Component, and lists each component in breadth-first order.
  std::vector<std::vector<Vertex*>> FindComponents();
  /// Sorts the component, chooses landmarks that lie far apart, and stores each vertex's distances to them.
  static void FindLandmarks(std::span<Vertex*> component);

  void SetSourceAndTarget(int sx, int sy, int tx, int ty);
  /// Names a vertex that sees the target.
  void AddTarget(Vertex& v);
  /// Names a vertex that sees the source.
  void AddSource(Vertex& v);

  /// The length of a shortest path, or NO_PATH. Leaves the graph ready for the next query.
  double Search();

  /// Appends the path just found, from the target to the source. Each point shares a row or a column with the
  /// next.
  std::vector<Point>& GetPath(std::vector<Point>& outList) const;

 private:
  Vertex& Allocate(int x, int y);
  void Reach(Vertex& v, Vertex* from, double distance);
  double RunSearch();

  std::vector<std::vector<Vertex>> _blocks;  // a block never grows past the capacity it was given
  std::vector<Vertex*> _verts;
  Vertex* _target;  // ends the touched list; its Pred is the last vertex of the path found
  Vertex* _freeList;
  Vertex* _toVisit = Vertex::NIL;
  Vertex* _lastS = nullptr;
  Vertex* _lastT = nullptr;
  LandmarksHelper::Distances _landmarkDist = LandmarksHelper::EmptyLandMarks;
  int _srcX = 0;
  int _srcY = 0;
  int _dstX = 0;
  int _dstY = 0;
};

}  // namespace GridPath
