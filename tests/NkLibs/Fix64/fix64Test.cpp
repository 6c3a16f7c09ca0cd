// The bits of single operations are pinned in tests/lockstep/tables, which every platform runs.
#include <bit>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/sha.h>

#include "NkLibs/Fix64/fixed_math.h"

namespace NkLibs {
namespace {

using NkBase::Decimal;

static_assert(sizeof(fix64) == 8 && std::is_trivially_copyable_v<fix64>);
static_assert(fix64(3) * fix64::Half / 2 + 1 == 1.75);

TEST(Fix64, DerivedConstantsHaveTheirAgreedBits) {
  // The raw value is the number times 2^32, rounded to the nearest integer: 0.1 gives 429496729.6
  // and hence 429496730.
  const std::pair<fix64, std::int64_t> cases[] = {{fix64::EN1, 429496730},
                                                  {fix64::EN2, 42949673},
                                                  {fix64::EN3, 4294967},
                                                  {fix64::EN4, 429497},
                                                  {fix64::EN5, 42950},
                                                  {fix64::EN6, 4295},
                                                  {fix64::EN7, 429},
                                                  {fix64::EN8, 43},
                                                  {fix64::Deg2Rad, 74961321},
                                                  {fix64::Rad2Deg, 246083499217},
                                                  {fix64::LutInterval, 562946081331096}};
  for (const auto& [value, raw] : cases) EXPECT_EQ(value.RawValue(), raw);
}

TEST(Fix64, TablesHaveTheirAgreedDigests) {
  static_assert(std::endian::native == std::endian::little);
  // Takes the table by reference, so that sizeof covers the whole array and not a pointer. The
  // digest runs over raw memory, which is why the byte order is asserted first.
  const auto digestOf = [](const auto& table) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(table), sizeof table, digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
  };
  EXPECT_EQ(digestOf(fix64::SinLut), "c961c966d351773f613616cbb593e8b4c55de47d1d39b6c9d8cc3f6d4a0b58a3");
  EXPECT_EQ(digestOf(fix64::TanLut), "335db3ae988eb72adf47fd97ca02052af3cb407cfff3d3954f6d10ab94850eda");
}

TEST(Fix64, SqrtGivesTheNearestRootEvenBesideAHalf) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 200'000; ++i) {
    // near * near + near lies just below the square of near + 0.5, so the roots fall close to the
    // point where rounding switches. i % 2 picks a neighbour on either side, and the varying shift
    // covers many magnitudes.
    const __int128_t near = random() >> (17 + i % 31);
    const auto raw = static_cast<std::int64_t>((near * near + near) >> 32) + i % 2;
    const __int128_t root = fix64::Sqrt(fix64::FromRaw(raw)).RawValue();
    const __int128_t rest = (__int128_t{raw} << 32) - root * root;
    // For integers, lying between (root - 0.5)^2 and (root + 0.5)^2 is the same as -root < rest <=
    // root. Zero is separate because the strict bound fails there.
    ASSERT_TRUE(raw == 0 ? root == 0 : -root < rest && rest <= root) << raw;
  }
}

TEST(Fix64, AProductThatRaisesLeavesItsOperandAlone) {
  fix64 value = 65536;
  EXPECT_THAT([&] { value *= value; }, testing::ThrowsMessage<std::overflow_error>(
                                           "fixed64 mulit operate error! top 32 bits overflowed"));
  // The product must be checked before it is assigned.
  EXPECT_EQ(value, 65536);
}

TEST(Fix64, IntegersAreNumbersAndConvertBackByFlooring) {
  EXPECT_EQ(fix64(std::int64_t{1}), fix64::One);
  // 2^31 does not fit and wraps to the minimum, whereas the same number as a Decimal throws.
  EXPECT_EQ(fix64(std::int64_t{2147483648}), fix64::min_value());
  EXPECT_EQ(fix64::GetValue(2, 3).RawValue(), 2863311531);

  fix64 value = -0.5;
  // Conversion rounds down and not towards zero, so -0.5 becomes -1.
  EXPECT_EQ(static_cast<int>(value), -1);
  EXPECT_EQ(value++, -0.5);
  EXPECT_EQ(fix64::Ceiling2Int(value), 1);
  EXPECT_EQ(--value, -0.5);
}

TEST(Fix64, ConvertsToAndFromDecimal) {
  EXPECT_EQ(static_cast<Decimal>(fix64::FromRaw(1)), fix64::Precision);
  // The largest value sits two raw steps, 2 * 2^-32, below 2^31.
  EXPECT_EQ(fix64::MaxValue.AsDecimal().ToString(), "2147483647.9999999995343387127");
  EXPECT_EQ(fix64(Decimal::Parse("0.3183098861837906715377675267")), fix64::PiInv);
  EXPECT_EQ(fix64(Decimal::Parse("-0.6366197723675813430755350535")), -fix64::PiOver2Inv);
  EXPECT_EQ(fix64(Decimal(-2147483648)), fix64::min_value());
  EXPECT_THROW(fix64(Decimal(2147483648)), std::overflow_error);
}

TEST(Fix64, ClassifiesHashesAndPrints) {
  // Anything within 4295 raw steps of zero, the raw value of EN6, counts as zero.
  EXPECT_TRUE(fix64::IsZero(fix64::FromRaw(-4295)));
  EXPECT_FALSE(fix64::IsZero(fix64::FromRaw(4296)));
  // 46341 squared is 2147488281, just past the maximum. That gives an infinity, while 65536
  // squared raises.
  EXPECT_TRUE(fix64::IsInfinity(fix64(46341) * 46341));
  // The minimum has no positive counterpart, so its absolute value is not a number.
  EXPECT_TRUE(fix64::IsNaN(fix64::FastAbs(fix64::min_value())));
  EXPECT_EQ(fix64::MinValue.CompareTo(fix64::MaxValue), -1);
  EXPECT_EQ(fix64(-1).GetHashCode(), -1);
  // The hash combines the upper and lower 32 bits: 6 ^ 3 = 5.
  EXPECT_EQ(fix64::FromRaw(0x600000003).GetHashCode(), 5);
  EXPECT_EQ(fix64::EN1.ToString(), "0.1");
  EXPECT_EQ(fix64::Pi.ToString("F2"), "3.14");
  EXPECT_EQ(fix64::Half.ToString(NkBase::Culture{.decimalSeparator = ","}), "0,5");
}

TEST(FixedMath, HandlesCrossedBoundsAndAnglesThatWrap) {
  // With crossed bounds the lower one decides, since 5 is below 10.
  EXPECT_EQ(fixed_math::Clamp(5, 10, 0), 10);
  // 1 + 0.5 * (3 - 1) + 0.25 * (9 - 1) = 4.
  EXPECT_EQ(fixed_math::Barycentric(1, 3, 9, 0.5, 0.25), 4);
  // 0.25^2 * (3 - 2 * 0.25) = 0.15625, and 32 times that is 5.
  EXPECT_EQ(fixed_math::SmoothStep(0, 32, 0.25), 5);
  EXPECT_EQ(fixed_math::SmoothStep(0, 32, 2), 32);
  EXPECT_EQ(fixed_math::Repeat(-1, 360), 359);
  // A length of zero returns the value unchanged instead of dividing by it.
  EXPECT_EQ(fixed_math::Repeat(7, 0), 7);
  // The short way from 10 to 350 is 20 degrees down. A step of 15 ends at -5, which is not wrapped
  // to 355.
  EXPECT_EQ(fixed_math::MoveTowardsAngle(10, 350, 15), -5);
}

TEST(FixedMath, SmoothDampWithoutALimitIsLikeOneThatIsNeverReached) {
  fix64 velocity, limitedVelocity;
  // Leaving out the limit must not disturb the arithmetic, so result and velocity have to match a
  // run whose limit is far above what a distance of 1000 needs.
  EXPECT_EQ(fixed_math::SmoothDamp(0, 1000, velocity, 3),
            fixed_math::SmoothDamp(0, 1000, limitedVelocity, 3, 100'000));
  EXPECT_EQ(velocity, limitedVelocity);
  EXPECT_GT(velocity, 0);
}

}  // namespace
}  // namespace NkLibs
