/*
 * Compares the sign of the orientation of three points, in both its usual and its exact form, with
 * the same determinant in 128-bit integers. The points lie at the limits of int and on or next to
 * a long line, where rounding would flip the sign. The last test covers the expansions beneath:
 * exact sums of doubles, listed from the smallest part to the largest.
 */
#include <climits>
#include <random>

#include <gtest/gtest.h>

#include "NkLibs/GridPath/Orientation.h"
#include "NkLibs/GridPath/RobustDiff.h"

namespace GridPath {
namespace {

template <class T>
int Sign(T value) {
  return (value > 0) - (value < 0);
}

void ExpectExactSign(const Cell& a, const Cell& b, const Cell& c) {
  using Wide = __int128_t;
  // Widens before subtracting: a difference of two ints can take 33 bits, and the products about
  // 64, which is more than a signed 64-bit integer holds.
  const int sign =
      Sign((Wide{a[1]} - c[1]) * (Wide{b[0]} - c[0]) - (Wide{a[0]} - c[0]) * (Wide{b[1]} - c[1]));
  ASSERT_EQ(Sign(Orientation::Orientation3(a, b, c)), sign) << testing::PrintToString(std::array{a, b, c});
  ASSERT_EQ(Sign(Orientation::Orientation3Exact(a, b, c)), sign)
      << testing::PrintToString(std::array{a, b, c});
}

TEST(Orientation, HasTheExactSignAtTheExtremes) {
  std::vector<Cell> points;
  const int values[] = {INT_MIN, INT_MIN + 1, 0, 1, INT_MAX - 1, INT_MAX};
  // Six values make 36 points and so 46,656 triples, with repeated points among them.
  for (const int x : values) {
    for (const int y : values) points.push_back({x, y});
  }
  for (const Cell& a : points) {
    for (const Cell& b : points) {
      for (const Cell& c : points) ASSERT_NO_FATAL_FAILURE(ExpectExactSign(a, b, c));
    }
  }
}

TEST(Orientation, HasTheExactSignOnAndBesideALongLine) {
  std::mt19937 random(1);
  // Gives a number from -bound to bound.
  const auto within = [&](int bound) { return static_cast<int>(random() % (2 * bound + 1)) - bound; };
  for (int i = 0; i < 5000; ++i) {
    // Along a near diagonal, a step aside changes the determinant by far less than a double can tell.
    const Cell a{within(1 << 29), within(1 << 29)};
    const int dx = within(1 << 29);
    const int dy = dx + within(2);
    const Cell b{a[0] + dx, a[1] + dy};
    // Lies opposite b as seen from a. When both offsets are 0 the three points are exactly on a
    // line and the sign must be 0.
    const Cell c{a[0] - dx + within(1), a[1] - dy + within(1)};
    ASSERT_NO_FATAL_FAILURE(ExpectExactSign(a, b, c));
  }
}

TEST(Expansion, KeepsWhatRoundingLosesAndDropsZeros) {
  constexpr double TINY = 0x1p-60;
  // A double keeps 53 bits, so 1 + 2^-60 rounds to 1. The lost part is kept as a component of its
  // own.
  EXPECT_EQ(RobustSum::ScalarScalar(1, TINY), (Expansion{TINY, 1}));
  EXPECT_EQ(RobustDiff::ScalarScalar(1, 2), Expansion{3});
  // Zero parts are left out, but a sum of zero still has one component.
  EXPECT_EQ(RobustSum::Sum(Expansion{0, 2}, Expansion{0, -2}), Expansion{0});
  EXPECT_EQ(RobustSum::Sum(Expansion{TINY, 0x1p60}, Expansion{1}), (Expansion{TINY, 1, 0x1p60}));
  EXPECT_EQ(RobustDiff::Subtract(Expansion{1}, Expansion{TINY}), (Expansion{-TINY, 1}));
  // The square of 2^30 + 1 is 2^60 + 2^31 + 1, which needs 61 bits, so the 1 is split off.
  EXPECT_EQ(Orientation::Prod(0x1p30 + 1, 0x1p30 + 1), (std::array{1.0, 0x1p60 + 0x1p31}));
  EXPECT_THROW(RobustSum::Sum({}, Expansion{1}), std::invalid_argument);
}

}  // namespace
}  // namespace GridPath
