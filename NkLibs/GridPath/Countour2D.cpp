/*
 * Scans each grid line for places where blocked and free cells meet, then does the same on the
 * transposed array for the other direction. Sorting both sets of segment ends by position pairs
 * horizontal with vertical ones, and linking the pairs forms closed rings that are walked into
 * polygons. The links are raw pointers into the segment lists, so those must not grow once the
 * ends are taken.
 */
#include "NkLibs/GridPath/Countour2D.h"

#include <algorithm>

#include "NkLibs/GridPath/Extensions.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "foundation/Errors.h"

namespace GridPath {
namespace {

using NkLibs::NkAllocator;
using Segment = Countour2D::Segment;

/// Appends the segments of the grid line that parts the cells `before` from the cells `after`.
void TraceLine(std::span<const int> before, std::span<const int> after, int direction, int height,
               std::vector<Segment>& segments) {
  const int length = static_cast<int>(before.size());
  // 1 when only the cell after the line is blocked, -1 when only the one before is, 0 when no
  // outline runs here.
  const auto obstacleSide = [&](int i) { return (after[i] != 0) - (before[i] != 0); };
  for (int start = 0, end = 0; start < length; start = end) {
    const int side = obstacleSide(start);
    while (end < length && obstacleSide(end) == side) ++end;
    // The side sets the direction: before = {0, 0, 1} and after = {1, 1, 0} give 0 to 2 and 3 to
    // 2.
    if (side > 0) segments.emplace_back(start, end, direction, height);
    if (side < 0) segments.emplace_back(end, start, direction, height);
  }
}

std::vector<Countour2D::Vertex> SortedVertices(std::span<Segment> segments) {
  auto vertices = Countour2D::GetVertices(segments);
  // Stable: vertices tie where two cells touch at a corner, and their order decides how the outlines join.
  std::ranges::stable_sort(vertices, Countour2D::VertexComparer::Instance);
  return vertices;
}

void Join(Segment& first, Segment& second) {
  first.Next = &second;
  second.Prev = &first;
}

}  // namespace

std::shared_ptr<std::vector<Countour2D::Polygon>> Countour2D::GetContours(const Matrix<int>& array,
                                                                          bool clockwise) {
  RequireCells(array);
  const auto horizontal = GetParallelCountours(array, 0);
  const auto vertical = GetParallelCountours(Extensions::Transpose(array), 1);

  // Every corner ends one segment of each kind, so sorting pairs them up.
  const auto horizontalEnds = SortedVertices(*horizontal);
  const auto verticalEnds = SortedVertices(*vertical);
  for (std::size_t i = 0; i < horizontalEnds.size(); ++i) {
    // A clockwise walk takes horizontal segments from Start to End but vertical ones from End to
    // Start, so it turns into the vertical one where the horizontal one ends.
    if (horizontalEnds[i].Orientation == 1) {
      Join(*horizontalEnds[i].Segment, *verticalEnds[i].Segment);
    } else {
      Join(*verticalEnds[i].Segment, *horizontalEnds[i].Segment);
    }
  }

  auto polygons = NkAllocator::AllocTemp<std::vector<Polygon>>();
  // Joins alternate between the two kinds, so every ring holds a horizontal segment to start from.
  for (Segment& segment : *horizontal) {
    if (!segment.Visited) polygons->push_back(Walk(segment, clockwise));
  }
  return polygons;
}

std::shared_ptr<std::vector<Segment>> Countour2D::GetParallelCountours(const Matrix<int>& array,
                                                                       int direction) {
  if (array.Height() > 0) RequireCells(array);
  auto segments = NkAllocator::AllocTemp<std::vector<Segment>>();
  const std::vector<int> outside(array.Height());
  const auto cells = [&](int i) {
    return i >= 0 && i < array.Width() ? array.Column(i) : std::span(outside);
  };
  // One line more than there are columns: with `outside` beyond both borders, obstacles at the
  // edge get closed outlines too.
  for (int line = 0; line <= array.Width(); ++line) {
    TraceLine(cells(line - 1), cells(line), direction, line, *segments);
  }
  return segments;
}

std::vector<Countour2D::Vertex> Countour2D::GetVertices(std::span<Segment> contours) {
  std::vector<Vertex> vertices;
  vertices.reserve(2 * contours.size());
  for (Segment& segment : contours) {
    for (const int orientation : {0, 1}) {
      const int along = orientation == 0 ? segment.Start : segment.End;
      vertices.push_back(segment.Direction == 0 ? Vertex{along, segment.Height, &segment, orientation}
                                                : Vertex{segment.Height, along, &segment, orientation});
    }
  }
  return vertices;
}

Countour2D::Polygon Countour2D::Walk(Segment& v, bool clockwise) {
  Polygon polygon;
  for (Segment* segment = &v; !segment->Visited;) {
    segment->Visited = true;
    // The point where a clockwise walk enters the segment. A lone cell at the origin gives (0, 0),
    // (1, 0), (1, 1), (0, 1).
    polygon.Points.push_back(segment->Direction <= 0 ? Point<int>{segment->Start, segment->Height}
                                                     : Point<int>{segment->Height, segment->End});
    segment = clockwise ? segment->Next : segment->Prev;
    if (!segment) throw NkBase::NullReferenceError("The outline is not closed.");
  }
  return polygon;
}

}  // namespace GridPath
