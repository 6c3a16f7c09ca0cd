/*
 * Checks that placeholders are parsed strictly and that each kind of argument gets its expected
 * text, first through whole format strings and then through single numbers in a table of cases.
 */
#include <limits>

#include <gtest/gtest.h>

#include "foundation/Format.h"

namespace NkBase {
namespace {

enum class Colour { Red, Green };
BOOST_DESCRIBE_ENUM(Colour, Red, Green)

TEST(Format, WritesEachKindOfArgument) {
  // Doubled braces stand for literal ones, so {{{1}}} is an opening brace, the placeholder {1} and
  // a closing brace.
  EXPECT_EQ(Format("{{{1}}} {0} {1}", "a", true), "{True} a True");
  // No enumerator has the value 9, so the number itself is written.
  EXPECT_EQ(Format("{0} {1}", Colour::Green, Colour{9}), "Green 9");
  EXPECT_EQ(Format("[{0}{1}]", std::optional<int>(), std::optional(4)), "[4]");
  // A positive width pads on the left and a negative one on the right.
  EXPECT_EQ(Format("{0,4}|{0,-4:X2}|", 10), "  10|0A  |");
  EXPECT_EQ(Format("{0}", FormatError("bad")), "NkBase::FormatError: bad");
}

TEST(Format, RefusesABadPlaceholder) {
  // One argument is passed, so {1} is already out of range.
  for (const char* format :
       {"{1}", "{", "}", "{0", "{}", "{a}", "{-1}", "{0,}", "{0x}", "{0:Q}", "{0:F123}"}) {
    EXPECT_THROW(Format(format, 5), FormatError) << format;
  }
}

TEST(FormatNumber, WritesEachFormat) {
  const struct {
    // A float must keep its own precision: widened to double, 0.1f would show as 0.10000000149.
    Number value;
    const char* format;
    const char* text;
  } cases[] = {
      {0, "", "0"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
      {0.1f, "", "0.1"},
      {1500.0, "", "1500"},
      {0.0001, "", "0.0001"},
      {-2.5e-5, "", "-2.5E-05"},
      {1e15, "", "1E+15"},
      {1234.5, "G3", "1.23E+03"},
      {0.25f, "f1", "0.3"},
      {9.96, "F1", "10.0"},
      {-0.04, "f1", "0.0"},
      {0.004, "f1", "0.0"},
      {0.05, "f1", "0.1"},
      {1234567, "N", "1,234,567.00"},
      {-7, "D3", "-007"},
      {-1, "x", "ffffffff"},
      {12.25f, "0.###", "12.25"},
      {1.9996f, "0.###", "2"},
      {0.0004f, "0.###", "0"},
      {3, "00.0#", "03.0"},
      {std::numeric_limits<float>::infinity(), "f1", "Infinity"},
  };
  for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format, Culture{}), text);
  // The first member is the decimal mark, the second parts the groups.
  EXPECT_EQ(FormatNumber(1234.5, "N1", Culture{",", "."}), "1.234,5");
}

TEST(EnumNames, ParsesExactNamesOnly) {
  EXPECT_EQ(ParseEnum<Colour>("Green"), Colour::Green);
  EXPECT_EQ(ParseEnum<Colour>("green"), std::nullopt);
}

}  // namespace
}  // namespace NkBase
