/*
 * Checks integer powers, the splitting of integers into a leading part and a count of four-digit
 * groups, and distance tests at the limits of fix64.
 */
#include <cstdint>
#include <limits>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "NkLibs/Utils/MathUtils.h"

namespace NkLibs {
namespace {

TEST(MathUtils, PowWrapsAndTruncates) {
  constexpr int LEAST = std::numeric_limits<int>::min();
  // A negative exponent truncates the reciprocal, so 3 to the -1 gives 0, and a base of 0 gives 0
  // as well. LEAST cannot simply be negated, as the result does not fit an int.
  const struct {
    int x, y, power;
  } cases[] = {{-3, 5, -243}, {0, 0, 1},    {2, 31, LEAST}, {3, -1, 0},
               {0, -1, 0},    {-1, -3, -1}, {-1, LEAST, 1}};
  for (const auto& [x, y, power] : cases) EXPECT_EQ(MathUtils::Pow(x, y), power) << x << '^' << y;
}

// Asks whether the call compiles, so the limits on T must be in the function's signature; an error
// inside its body would stop the build.
template <class T>
concept Splittable = requires(T value) { MathUtils::FastBigIntToTwoInt(value); };

TEST(MathUtils, SplitsIntegersOfAnySizeAndNothingElse) {
  using boost::multiprecision::cpp_int, boost::multiprecision::cpp_rational;
  static_assert(Splittable<int> && Splittable<std::uint64_t> && Splittable<cpp_int>);
  static_assert(!Splittable<double> && !Splittable<fix64> && !Splittable<cpp_rational>);
  EXPECT_EQ(MathUtils::FastBigIntToTwoInt(std::numeric_limits<std::int64_t>::min()), std::pair(-922, 4));
  EXPECT_EQ(MathUtils::FastBigIntToTwoInt(std::numeric_limits<std::uint64_t>::max()), std::pair(1844, 4));

  // -59999 gives -5 and one group: the leading part is cut towards zero, not rounded.
  const std::pair<const char*, std::pair<int, int>> cases[] = {
      {"0", {0, 0}},
      {"9999", {9999, 0}},
      {"-59999", {-5, 1}},
      {"123456789", {1, 2}},
      {"-1239999999999999999999999999999999999999999", {-123, 10}}};
  for (const auto& [digits, parts] : cases) {
    EXPECT_EQ(MathUtils::FastBigIntToTwoInt(cpp_int(digits)), parts);
  }
}

TEST(MathUtils, ComparesDistancesWithoutMultiplying) {
  EXPECT_FALSE(MathUtils::DistanceLessThan({1, 1}, {4, 5}, 5));
  EXPECT_TRUE(MathUtils::DistanceLessThan({1, 1}, {4, 5}, 5.5));
  EXPECT_FALSE(MathUtils::DistanceLessThan(fixV2::zero(), -1));
  // Squaring such a coordinate would overflow.
  EXPECT_FALSE(MathUtils::DistanceLessThan(fixV2(fix64::min_value()), fix64::max_value()));

  // The tolerance applies to each component by itself: 429 passes with either sign, 430 does not.
  EXPECT_TRUE(MathUtils::IsZero({fix64::FromRaw(429), fix64::FromRaw(-429)}));
  EXPECT_FALSE(MathUtils::IsZero({0, fix64::FromRaw(-430)}));
  EXPECT_FALSE(MathUtils::IsZero(fixV2::zero(), -1));
  EXPECT_EQ(MathUtils::GetLineDistance(fixV3(1, 2, 3), {5, 9}, false), 7);
}

}  // namespace
}  // namespace NkLibs
