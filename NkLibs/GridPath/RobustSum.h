#pragma once

#include <span>
#include <vector>

namespace GridPath {

/// A number held as the exact sum of its components, which grow in magnitude. The last one carries the sign
/// of the whole. Zero is {0}.
using Expansion = std::vector<double>;

/// Addition without rounding error.
struct RobustSum {
  /// One component, or two when the sum is not a double.
  static Expansion ScalarScalar(double a, double b);

  /// Leaves out zero components. Throws std::invalid_argument for an operand without components.
  static Expansion Sum(std::span<const double> e, std::span<const double> f);
};

}  // namespace GridPath
