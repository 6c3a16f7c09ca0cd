/*
 * Checks the rounding and the limits of Decimal, mostly through its text form.
 */
#include <gtest/gtest.h>

#include "foundation/Decimal.h"
#include "foundation/Errors.h"

namespace NkBase {
namespace {

TEST(Decimal, RoundsHalvesToEvenWhereItsDigitsEnd) {
  // In units of the last decimal place, 1 / 2 = 0.5 rounds to the even 0 and 3 / 2 = 1.5 to the
  // even 2.
  const struct {
    const char *x, *y, *product, *quotient;
  } cases[] = {
      {"-1.50", "0.5", "-0.75", "-3"},
      {"2", "-3", "-6", "-0.6666666666666666666666666667"},
      {"100", "3", "300", "33.333333333333333333333333333"},
      {"0.0000000000000000000000000001", "2", "0.0000000000000000000000000002", "0"},
      {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000006",
       "0.0000000000000000000000000002"},
  };
  for (const auto& [x, y, product, quotient] : cases) {
    EXPECT_EQ((Decimal::Parse(x) * Decimal::Parse(y)).ToString(), product);
    EXPECT_EQ((Decimal::Parse(x) / Decimal::Parse(y)).ToString(), quotient);
  }
}

TEST(Decimal, RefusesWhatItCannotHold) {
  // This is 2^96 - 1; times 1.1, written as 11 with one decimal place, it no longer fits.
  const Decimal largest = Decimal::Parse("79228162514264337593543950335");
  EXPECT_THROW(largest * Decimal(11, 1), std::overflow_error);
  EXPECT_THROW(largest.ToInt64(), std::overflow_error);
  EXPECT_THROW(largest / Decimal(), std::domain_error);
  // The scale may be at most 28.
  EXPECT_THROW(Decimal(1, 29), std::out_of_range);
  for (const char* text : {"", "-", ".", "1.2.3", "1e3"})
    EXPECT_THROW(Decimal::Parse(text), FormatError) << text;
}

}  // namespace
}  // namespace NkBase
