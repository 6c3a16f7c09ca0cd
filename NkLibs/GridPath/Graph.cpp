/*
 * Answers shortest-path queries over linked cells with A*. Init prepares the graph once, splitting
 * it into components and storing in each vertex its distances to a few landmarks. A query then
 * stores its end points, marks the targets, puts the sources on the heap, searches and resets what
 * it touched. The search state lives in the vertices themselves, which is why queries cannot
 * overlap.
 */
#include "NkLibs/GridPath/Graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "NkLibs/GridPath/Heuristic.h"

namespace GridPath {
namespace {

constexpr std::size_t MIN_BLOCK_SIZE = 64;
constexpr int NO_COMPONENT = -1;
constexpr double IDLE_LANDMARK_DISTANCE = std::numeric_limits<int>::max();

/// Settles every vertex that `origin` can reach, with its distance as Weight. Returns the last one settled.
Vertex* MeasureDistancesFrom(Vertex* origin) {
  // Dijkstra's algorithm on a heap made of the vertices themselves. It expects State 0 throughout
  // the component.
  origin->Weight = 0;
  Vertex* nearest = origin;
  for (Vertex* heap = origin; heap != Vertex::NIL;) {
    nearest = heap;
    nearest->State = Vertex::SETTLED;
    heap = heap->Pop();
    for (Vertex* neighbour : nearest->Edges) {
      if (neighbour->State == Vertex::SETTLED) continue;
      const double distance = nearest->Weight + nearest->DistanceTo(*neighbour);
      if (neighbour->State != Vertex::REACHED) {
        neighbour->State = Vertex::REACHED;
        neighbour->Weight = distance;
        heap = heap->Push(neighbour);
      } else if (distance < neighbour->Weight) {
        neighbour->Weight = distance;
        heap = heap->DecreaseKey(neighbour);
      }
    }
  }
  return nearest;
}

/// Extends the path to `to`, along x first.
void ExtendPath(std::vector<Point>& path, Point to) {
  const Point from = path.back();
  // From (1, 1) to (4, 3) the bend is (4, 1).
  if (from.x != to.x && from.y != to.y) path.push_back({to.x, from.y});
  if (from != to) path.push_back(to);
}

}  // namespace

// Allocate reads _blocks and _verts, so both must stay declared ahead of _target.
Graph::Graph() : _target(&Allocate(0, 0)), _freeList(_target) {}

Vertex& Graph::Allocate(int x, int y) {
  // Opening a new block instead of growing a full one keeps vertices in place, as the raw pointers
  // to them require. Sizing it by the vertex count keeps the number of blocks small.
  if (_blocks.empty() || _blocks.back().size() == _blocks.back().capacity()) {
    _blocks.emplace_back().reserve(std::max(MIN_BLOCK_SIZE, _verts.size()));
  }
  return _blocks.back().emplace_back(x, y);
}

Vertex& Graph::AddVertex(int x, int y) { return *_verts.emplace_back(&Allocate(x, y)); }

void Graph::Init() {
  for (auto& component : FindComponents()) FindLandmarks(component);
}

std::vector<std::vector<Vertex*>> Graph::FindComponents() {
  for (Vertex* v : _verts) v->Component = NO_COMPONENT;

  std::vector<std::vector<Vertex*>> components;
  for (Vertex* first : _verts) {
    if (first->Component != NO_COMPONENT) continue;
    first->Component = static_cast<int>(components.size());
    auto& members = components.emplace_back(1, first);
    // The list doubles as the queue and grows inside the loop, so it is walked by index.
    for (std::size_t i = 0; i < members.size(); ++i) {
      for (Vertex* neighbour : members[i]->Edges) {
        if (neighbour->Component != NO_COMPONENT) continue;
        neighbour->Component = first->Component;
        members.push_back(neighbour);
      }
    }
  }
  return components;
}

void Graph::FindLandmarks(std::span<Vertex*> component) {
  if (component.empty()) return;
  std::ranges::stable_sort(component, VertexComparer::Instance);

  std::vector<double> toNearestLandmark(component.size(), NO_PATH);
  // Each round moves to the vertex farthest from its nearest landmark. For vertices in a line at x
  // = 0, 4 and 10, starting at 4, the distances 4, 0, 6 pick 10, and then the minima 4, 0, 0 pick
  // 0.
  Vertex* landmark = component[component.size() / 2];
  for (int i = 0; i < LandmarksHelper::NUM_LANDMARKS; ++i) {
    // The last vertex settled is the next landmark only when every vertex is one already.
    landmark = MeasureDistancesFrom(landmark);
    double farthest = 0;
    for (std::size_t k = 0; k < component.size(); ++k) {
      Vertex* v = component[k];
      v->State = 0;
      v->Landmark[i] = v->Weight;
      toNearestLandmark[k] = std::min(toNearestLandmark[k], v->Weight);
      if (toNearestLandmark[k] > farthest) {
        farthest = toNearestLandmark[k];
        landmark = v;
      }
    }
  }
}

void Graph::SetSourceAndTarget(int sx, int sy, int tx, int ty) {
  _srcX = sx;
  _srcY = sy;
  _dstX = tx;
  _dstY = ty;
}

void Graph::AddTarget(Vertex& v) {
  if (v.State & Vertex::TARGET) return;
  v.State |= Vertex::TARGET;
  _freeList = _freeList->Insert(&v);
  _lastT = &v;
  const double distance = v.DistanceTo(_dstX, _dstY);
  for (int i = 0; i < LandmarksHelper::NUM_LANDMARKS; ++i) {
    // Keeps the shortest way from the landmark to the target: 10 + 2 and then 7 + 3 leave 10.
    _landmarkDist[i] = std::min(_landmarkDist[i], v.Landmark[i] + distance);
  }
}

void Graph::AddSource(Vertex& v) {
  if (v.State & Vertex::REACHED) return;
  Reach(v, nullptr, v.DistanceTo(_srcX, _srcY));
  _lastS = &v;
}

void Graph::Reach(Vertex& v, Vertex* from, double distance) {
  v.State |= Vertex::REACHED;
  v.Pred = from;
  // Computed once per query from _landmarkDist, so a target added after a source would not be
  // reflected in that source's value.
  v.Heuristic = Heuristic::Run(_landmarkDist, _dstX, _dstY, v);
  v.Weight = distance + v.Heuristic;
  _toVisit = _toVisit->Push(&v);
  _freeList = _freeList->Insert(&v);
}

double Graph::Search() {
  // Looks only at the last source and the last target, so it relies on each group lying within one
  // component.
  const bool connected = _lastS && _lastT && _lastS->Component == _lastT->Component;
  const double length = connected ? RunSearch() : NO_PATH;

  // GetPath runs after this reset and still needs the Pred links of the path.
  _freeList->Clear();
  _freeList = _target;
  _toVisit = Vertex::NIL;
  _lastS = _lastT = nullptr;
  _landmarkDist.fill(IDLE_LANDMARK_DISTANCE);
  return length;
}

double Graph::RunSearch() {
  while (_toVisit != Vertex::NIL) {
    Vertex* node = _toVisit;
    // Weight is the distance plus Heuristic, so the difference is the distance travelled: 17 less
    // 5 gives 12.
    const double travelled = std::floor(node->Weight - node->Heuristic);
    if (node->State == (Vertex::TARGET | Vertex::REACHED)) {
      _target->Pred = node;
      return travelled + node->DistanceTo(_dstX, _dstY);
    }

    node->State = Vertex::SETTLED;
    _toVisit = node->Pop();
    for (Vertex* neighbour : node->Edges) {
      // Settled vertices are not reopened, which relies on Heuristic dropping along an edge by no
      // more than the edge's length.
      if (neighbour->State == Vertex::SETTLED) continue;
      const double distance = travelled + node->DistanceTo(*neighbour);
      if (!(neighbour->State & Vertex::REACHED)) {
        Reach(*neighbour, node, distance);
      } else if (const double weight = distance + neighbour->Heuristic; weight < neighbour->Weight) {
        neighbour->Weight = weight;
        neighbour->Pred = node;
        _toVisit = _toVisit->DecreaseKey(neighbour);
      }
    }
  }
  return NO_PATH;
}

std::vector<Point>& Graph::GetPath(std::vector<Point>& outList) const {
  outList.push_back({_dstX, _dstY});
  // _target->Pred is set only by a successful search, so after NO_PATH it does not describe the
  // current query.
  for (const Vertex* v = _target->Pred; v; v = v->Pred) ExtendPath(outList, {v->X, v->Y});
  ExtendPath(outList, {_srcX, _srcY});
  return outList;
}

}  // namespace GridPath
