#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "NkLibs/GridPath/KeyComparer.h"
#include "NkLibs/GridPath/Matrix.h"

namespace GridPath {

/// Traces the outlines of the cells of an array that are not 0. A point's X runs along the array's second
/// index and its Y along the first.
///
/// The shared lists are temporary objects of NkAllocator, which must have been initialised. Its next update
/// empties them.
struct Countour2D {
  /// A straight piece of outline, as long as it can be. It runs toward higher coordinates when the obstacle
  /// lies on the higher side of its grid line.
  struct Segment {
    Segment(int start, int end, int direction, int height)
        : Start(start), End(end), Direction(direction), Height(height) {}

    int Start;
    int End;
    int Direction;  ///< 0 along X, 1 along Y.
    int Height;     ///< The grid line; 0 is the one before the first cells.
    bool Visited = false;
    Segment* Next = nullptr;  ///< Follows in a clockwise walk.
    Segment* Prev = nullptr;
  };

  /// An end of a segment.
  struct Vertex {
    int X = 0;
    int Y = 0;
    Countour2D::Segment* Segment = nullptr;
    int Orientation = 0;  ///< 0 at the segment's Start, 1 at its End.
  };

  template <class T>
  struct Point {
    T X{};
    T Y{};

    T& operator[](int index) { return index == 0 ? X : Y; }
    const T& operator[](int index) const { return index == 0 ? X : Y; }
    operator std::array<T, 2>() const { return {X, Y}; }
  };

  struct Polygon {
    std::vector<Point<int>> Points;
  };

  using VertexComparer = KeyComparer<&Vertex::X, &Vertex::Y, &Vertex::Orientation>;

  /// Every closed outline. Throws std::invalid_argument for an empty array.
  static std::shared_ptr<std::vector<Polygon>> GetContours(const Matrix<int>& array, bool clockwise);

  /// The unlinked segments that run along the second index, line by line, marked with `direction`. Throws
  /// std::invalid_argument when the first index is empty and the second is not.
  static std::shared_ptr<std::vector<Segment>> GetParallelCountours(const Matrix<int>& array, int direction);

  /// The start and the end of each segment. They point into `contours`.
  static std::vector<Vertex> GetVertices(std::span<Segment> contours);

  /// Follows the links from `v` up to a visited segment, marking those on the way. A missing link is a
  /// NullReferenceError.
  static Polygon Walk(Segment& v, bool clockwise);
};

}  // namespace GridPath
