/*
 * Checks fixed-point vectors and rectangles, mainly where overloads or edge cases differ:
 * saturation against exceptions, zero lengths, handedness, negative sizes and shared borders.
 */
#include <gtest/gtest.h>

#include "NkLibs/Fix64/fixRect.h"
#include "NkLibs/Fix64/fixV3.h"

namespace NkLibs {
namespace {

TEST(FixV2, SaturatesOnlyWithTheScalarOnTheRight) {
  const fixV2 large(65536, -65536);
  // 65536 * 65536 is 2^32, above the range: this operand order stops at the limits, the other
  // throws.
  EXPECT_EQ(large * 65536, fixV2(fix64::MaxValue, fix64::MinValue));
  EXPECT_THROW(65536 * large, std::overflow_error);
}

TEST(Vectors, ClampMagnitudeAlsoLengthens) {
  EXPECT_EQ(fixV2::ClampMagnitude({0.5, 0}, 2), fixV2(2, 0));
  EXPECT_EQ(fixV3::ClampMagnitude({0, 0, 0.5}, 2), fixV3(0, 0, 2));
}

TEST(FixV3, NormalisingInPlaceLeavesAVectorWithoutLengthAlone) {
  // The smallest step squared rounds to zero, so the length is zero. Normalize then keeps the
  // vector, while normalized() returns zero.
  const fixV3 tiny(fix64::FromRaw(1), 0, 0);
  fixV3 vector = tiny;
  vector.Normalize();
  EXPECT_EQ(vector, tiny);
  EXPECT_EQ(tiny.normalized(), fixV3::zero);
}

TEST(FixV3, CrossAndSignedAngleAgreeOnHandedness) {
  fixV3 vector(1, 2, 3);
  // The output is also the first input, so no component may be overwritten while still needed: (14
  // - 15, 12 - 7, 5 - 8).
  fixV3::Cross(vector, {4, 5, 7}, vector);
  EXPECT_EQ(vector, fixV3(-1, 5, -3));

  // The axis gives the angle its sign. An axis at right angles to the cross product yields 0
  // instead of 135, but opposite vectors, whose cross product is zero, still yield 180.
  const struct {
    fixV3 to, axis;
    double degrees;
  } cases[] = {{{-1, 1, 0}, fixV3::forward, 135}, {{-1, 1, 0}, fixV3::back, -135},
               {{-1, 1, 0}, fixV3::up, 0},        {fixV3::left, fixV3::up, 180},
               {fixV3::right, fixV3::up, 0},      {fixV3::zero, fixV3::up, 0}};
  for (const auto& [to, axis, degrees] : cases) {
    EXPECT_NEAR(fixV3::SignedAngle(fixV3::right, to, axis).AsDouble(), degrees, 1e-5) << to.ToString();
  }
}

TEST(Vectors, MixingDimensionsDropsZ) {
  EXPECT_EQ(fixV3(5, 7, 9) - fixV2(1, 2), fixV2(4, 5));
  EXPECT_EQ(fixV2(1, 2) - fixV3(5, 7, 9), fixV2(-4, -5));
  EXPECT_EQ(fixV3(fixV2(fixV3(5, 7, 9))), fixV3(5, 7, 0));
}

TEST(Vectors, HashAndPrint) {
  EXPECT_EQ(fixV2(1.5, 2.5).GetHashCode(), 4);
  EXPECT_EQ(fixV3(1, 2, 7).GetHashCode(), 4);
  // The expected value combines x with y / 4, width * 4 and height / 2.
  EXPECT_EQ(fixRect(1, -8, 4, 64).GetHashCode(), 1 ^ -2 ^ 16 ^ 32);
  EXPECT_EQ(fixV2(1, -2.26).ToString(), "(1.0, -2.3)");
  EXPECT_EQ(fixV3(1, 2, 3).ToString(), "(1.0, 2.0, 3.0)");
  EXPECT_EQ(fixRect(1, 2, 3, 4.5).ToString(), "xMin1; yMin2; width3; height4.5");
}

TEST(FixRect, ContainsIsHalfOpenAndOverlapsIsClosed) {
  const fixRect rect(0, 0, 2, 2), inverted(3, 0, -1, 1);
  EXPECT_TRUE(rect.Contains({0, 0}));
  EXPECT_FALSE(rect.Contains({2, 1}));
  EXPECT_FALSE(rect.Contains({1, 2}));
  EXPECT_TRUE(rect.Overlaps({2, 0, 1, 1}));
  EXPECT_FALSE(rect.Overlaps(inverted, false));
  // A width of -1 from x = 3 spans 2 to 3 once inversion is allowed, and so touches the edge at 2.
  EXPECT_TRUE(rect.Overlaps(inverted, true));
  EXPECT_EQ(fixRect::OrderMinMax({3, 5, -1, -2}), fixRect(2, 3, 1, 2));
}

TEST(FixRect, Intersects) {
  // Touching edges give a rectangle of width 0 that keeps its position and height; a real gap
  // gives the default rectangle.
  const std::pair<fixRect, fixRect> cases[] = {
      {{1, 1, 2, 2}, {1, 1, 1, 1}}, {{2, 1, 1, 5}, {2, 1, 0, 1}}, {{1, 3, 1, 1}, {}}};
  for (const auto& [other, common] : cases) EXPECT_EQ(fixRect::Intersect({0, 0, 2, 2}, other), common);
}

TEST(FixRect, SettingAnEdgeKeepsTheOppositeOne) {
  fixRect rect(0, 0, 2, 2);
  // Moving a minimum changes the size as well: the right edge stays at 2, so the width drops to 1.
  // SetCenter below moves the rectangle and keeps its size.
  rect.SetXMin(1);
  rect.SetYMin(-1);
  EXPECT_EQ(rect, fixRect(1, -1, 1, 3));
  rect.SetXMax(5);
  rect.SetYMax(1);
  rect.SetCenter({10, 10});
  EXPECT_EQ(rect, fixRect(8, 9, 4, 2));
}

}  // namespace
}  // namespace NkLibs
