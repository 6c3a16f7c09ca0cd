/*
 * Checks where WrapText breaks lines in several scripts, with a width counted in characters.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "host/ui/presenters/WrapText.h"

namespace NkHost {
namespace {

TEST(WrapText, BreaksWhereEachScriptAllows) {
  const struct {
    std::string text;
    int columns;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 5, {}},
      {"one two three", 7, {"one two", "three"}},
      {"a\n\nb c", 9, {"a", "", "b c"}},
      {"an extraordinary day", 8, {"an", "extraord", "inary", "day"}},
      {"下载失败，请重试。", 4, {"下载失", "败，请重", "试。"}},
      {"다시 시도하세요", 6, {"다시", "시도하세요"}},
      {"한글", 0, {"한", "글"}},
  };
  for (const auto& test : cases) {
    const auto fits = [&](const std::string& line) {
      // Skips UTF-8 continuation bytes, so "한글" counts as 2, not 6. At zero columns nothing fits,
      // yet each line must still take one character.
      return std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; }) <= test.columns;
    };
    EXPECT_EQ(WrapText(test.text, fits), test.lines) << test.text;
  }
}

}  // namespace
}  // namespace NkHost
