#pragma once

#include "NkLibs/GridPath/Matrix.h"

namespace GridPath {

/// Operations on a whole Matrix.
struct Extensions {
  template <class T>
  static Matrix<T> Transpose(const Matrix<T>& matrix) {
    Matrix<T> result(matrix.Height(), matrix.Width());
    for (int x = 0; x < matrix.Width(); ++x) {
      const auto column = matrix.Column(x);
      for (int y = 0; y < matrix.Height(); ++y) result.Column(y)[x] = column[y];
    }
    return result;
  }

  /// The integral image: at (x, y) the wrapping sum of the box from (0, 0) to (x, y), both included.
  /// Throws std::invalid_argument for an empty matrix.
  static Matrix<int> IntegralSum(Matrix<int> matrix);
};

}  // namespace GridPath
