#pragma once

#include "NkLibs/GridPath/RobustSum.h"

namespace GridPath {

/// Subtraction without rounding error.
struct RobustDiff {
  /// a + b: it is the caller who negates b.
  static Expansion ScalarScalar(double a, double b) { return RobustSum::ScalarScalar(a, b); }

  /// e - f; see RobustSum::Sum.
  static Expansion Subtract(std::span<const double> e, std::span<const double> f) {
    Expansion negated(f.begin(), f.end());
    for (double& component : negated) component = -component;
    return RobustSum::Sum(e, negated);
  }
};

}  // namespace GridPath
