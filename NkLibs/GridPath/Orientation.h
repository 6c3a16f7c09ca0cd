#pragma once

#include <array>

#include "NkLibs/GridPath/Cell.h"

namespace GridPath {

/// On which side of a line a point lies, with the right sign for any int coordinates.
struct Orientation {
  /// Half the spacing of doubles at 1, and the relative error bounds of the three-point and four-point tests.
  static constexpr double EPSILON = 0x1p-53;
  static constexpr double ERRBOUND3 = (3 + 16 * EPSILON) * EPSILON;
  static constexpr double ERRBOUND4 = (7 + 56 * EPSILON) * EPSILON;
  static constexpr int NUM_EXPAND = 5;
  /// Splits a double into two halves whose products are exact.
  static constexpr double SPLITTER = 0x1p27 + 1;

  /// A number with the sign of (a.y - c.y)(b.x - c.x) - (a.x - c.x)(b.y - c.y). With coordinates below 2^24
  /// it allocates only for collinear points.
  static double Orientation3(const Cell& a, const Cell& b, const Cell& c);

  /// The largest component of that determinant's exact value.
  static double Orientation3Exact(const Cell& m0, const Cell& m1, const Cell& m2);

  /// The exact product as {rounding error, rounded product}.
  static std::array<double, 2> Prod(double a, double b);
};

}  // namespace GridPath
