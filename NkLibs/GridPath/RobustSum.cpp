/*
 * Adds numbers held as lists of doubles without losing any bits. Sum merges both lists from the
 * smallest component up, carries a running total, and appends what each rounding lost, so the
 * result also grows in magnitude. Two single components take the shorter way through ScalarScalar.
 */
#include "NkLibs/GridPath/RobustSum.h"

#include <cmath>
#include <stdexcept>

namespace GridPath {
namespace {

/// A rounded sum, and what the rounding lost.
struct ExactSum {
  double sum;
  double error;
};

ExactSum TwoSum(double a, double b) {
  // Works for operands in either order. For 2^53 + 1 the sum rounds to 2^53 and the error is 1.
  const double sum = a + b;
  const double bVirtual = sum - a;
  const double aVirtual = sum - bVirtual;
  return {sum, (b - bVirtual) + (a - aVirtual)};
}

ExactSum FastTwoSum(double larger, double smaller) {
  // The error is right only if the first operand is not the smaller in magnitude, hence the order
  // of arguments in Sum.
  const double sum = larger + smaller;
  return {sum, smaller - (sum - larger)};
}

/// Takes the smaller of the two first components off its expansion; f's on a tie.
double TakeSmallest(std::span<const double>& e, std::span<const double>& f) {
  auto& from = f.empty() || (!e.empty() && std::abs(e.front()) < std::abs(f.front())) ? e : f;
  const double component = from.front();
  from = from.subspan(1);
  return component;
}

}  // namespace

Expansion RobustSum::ScalarScalar(double a, double b) {
  const auto [sum, error] = TwoSum(a, b);
  return error == 0 ? Expansion{sum} : Expansion{error, sum};
}

Expansion RobustSum::Sum(std::span<const double> e, std::span<const double> f) {
  if (e.empty() || f.empty()) throw std::invalid_argument("An expansion needs at least one component.");
  if (e.size() == 1 && f.size() == 1) return ScalarScalar(e.front(), f.front());

  Expansion result;
  result.reserve(e.size() + f.size());
  const auto append = [&](double component) {
    if (component != 0) result.push_back(component);
  };

  const double smallest = TakeSmallest(e, f);
  ExactSum total = FastTwoSum(TakeSmallest(e, f), smallest);
  while (!e.empty() || !f.empty()) {
    const ExactSum step = FastTwoSum(TakeSmallest(e, f), total.error);
    append(step.error);
    total = TwoSum(total.sum, step.sum);
  }
  append(total.error);
  append(total.sum);
  // When everything cancels, each component is dropped as zero. Callers read back(), so the result
  // must not be empty.
  if (result.empty()) result.push_back(0);
  return result;
}

}  // namespace GridPath
