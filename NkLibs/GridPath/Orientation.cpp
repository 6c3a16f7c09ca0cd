/*
 * Tells on which side of a line a point lies. A plain floating-point determinant comes first; when
 * rounding could have spoiled its sign, the determinant is computed again from exact products and
 * expansion sums.
 */
#include "NkLibs/GridPath/Orientation.h"

#include <cmath>

#include "NkLibs/GridPath/RobustDiff.h"
#include "NkLibs/GridPath/RobustSum.h"

namespace GridPath {
namespace {

/// Two parts of at most 26 bits each, so that their products are exact.
struct Halves {
  double high;
  double low;
};

Halves Split(double value) {
  // Rounding in these steps cuts off the low bits: 2^27 + 1 splits into 2^27 and 1.
  const double scaled = Orientation::SPLITTER * value;
  const double high = scaled - (scaled - value);
  return {high, value - high};
}

/// p.y * q.x - q.y * p.x
Expansion Minor(const Cell& p, const Cell& q) {
  return RobustSum::Sum(Orientation::Prod(p[1], q[0]),
                        Orientation::Prod(static_cast<double>(Difference(0, q[1])), p[0]));
}

}  // namespace

double Orientation::Orientation3(const Cell& a, const Cell& b, const Cell& c) {
  const auto fromC = [&](const Cell& point, int axis) {
    return static_cast<double>(Difference(point[axis], c[axis]));
  };
  const double left = fromC(a, 1) * fromC(b, 0);
  const double right = fromC(a, 0) * fromC(b, 1);
  const double determinant = left - right;

  // Only products of the same sign can cancel.
  const bool mayCancel = (left > 0 && right > 0) || (left < 0 && right < 0);
  // For (0,0), (1,1) and (2,2) both products are 2, so the difference 0 is under the bound and the
  // exact test decides.
  if (!mayCancel || std::abs(determinant) >= ERRBOUND3 * std::abs(left + right)) return determinant;
  return Orientation3Exact(a, b, c);
}

double Orientation::Orientation3Exact(const Cell& m0, const Cell& m1, const Cell& m2) {
  // Expanding the determinant cancels c.x * c.y and leaves these three minors. The last component
  // carries the sign.
  return RobustDiff::Subtract(RobustSum::Sum(Minor(m1, m2), Minor(m0, m1)), Minor(m0, m2)).back();
}

std::array<double, 2> Orientation::Prod(double a, double b) {
  const auto [aHigh, aLow] = Split(a);
  const auto [bHigh, bLow] = Split(b);
  const double product = a * b;
  const double error = ((product - aHigh * bHigh) - bHigh * aLow) - aHigh * bLow;
  return {aLow * bLow - error, product};
}

}  // namespace GridPath
