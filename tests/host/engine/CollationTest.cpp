/*
 * Checks collation through neighbours in an ascending list and through prefixes that encode an
 * accent differently.
 */
#include <gtest/gtest.h>

#include "host/engine/Collation.h"

namespace NkHost {
namespace {

TEST(Collation, OrdersByLetterThenAccentThenCase) {
  const char* ascending[] = {"", "_", "1", "e", "E", "é", "f", "Z"};
  for (std::size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_LT(Collation::Compare(ascending[i - 1], ascending[i]), 0) << ascending[i];
  }
}

TEST(Collation, MatchesAPrefixByWholeCharacters) {
  // An e with a combining accent equals the single é, so a bare e would end inside that character
  // and does not match.
  EXPECT_TRUE(Collation::StartsWith("e\u0301clair", "\u00e9c"));
  EXPECT_TRUE(Collation::StartsWith("", ""));
  EXPECT_FALSE(Collation::StartsWith("e\u0301clair", "e"));
  EXPECT_FALSE(Collation::StartsWith("http", "HTTP"));
  EXPECT_FALSE(Collation::StartsWith("ht", "http"));
}

}  // namespace
}  // namespace NkHost
