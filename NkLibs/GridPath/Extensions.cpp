/*
 * Builds a summed-area table in its own copy of the matrix, with unsigned sums so that overflow
 * wraps.
 */
#include "NkLibs/GridPath/Extensions.h"

namespace GridPath {

Matrix<int> Extensions::IntegralSum(Matrix<int> matrix) {
  RequireCells(matrix);
  std::vector<unsigned> sums(matrix.Height());
  for (int x = 0; x < matrix.Width(); ++x) {
    const auto column = matrix.Column(x);
    unsigned columnSum = 0;
    for (std::size_t y = 0; y < column.size(); ++y) {
      columnSum += static_cast<unsigned>(column[y]);
      // Two columns of 1, 1 become 1, 2 and 2, 4.
      sums[y] += columnSum;
      column[y] = static_cast<int>(sums[y]);
    }
  }
  return matrix;
}

}  // namespace GridPath
