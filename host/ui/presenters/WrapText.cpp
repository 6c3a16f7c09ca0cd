/*
 * Breaks text greedily with ICU: from the end of the last line it takes the furthest line break
 * that fits, else the furthest break between characters, else one character whole. Positions count
 * UTF-16 units, while `fits` and the result get UTF-8. Empty text gives no lines.
 */
#include "host/ui/presenters/WrapText.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

namespace NkHost {
namespace {

using Breaks = std::unique_ptr<icu::BreakIterator>;

bool IsHangul(UChar32 character) { return ublock_getCode(character) == UBLOCK_HANGUL_SYLLABLES; }

/// In UTF-8, less the white space at its end.
std::string Line(const icu::UnicodeString& text, int start, int end) {
  while (end > start && u_isWhitespace(text[end - 1])) --end;
  std::string line;
  return text.tempSubStringBetween(start, end).toUTF8String(line);
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, const NkBase::Delegate<bool(std::string)>& fits) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  const Breaks words(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  const Breaks characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return {text};
  words->setText(units);
  characters->setText(units);

  // The last break up to which the line fits; `start` when there is none.
  const auto furthest = [&](icu::BreakIterator& breaks, int start) {
    int end = start;
    for (int next = breaks.following(start); next != icu::BreakIterator::DONE; next = breaks.next()) {
      // At the end of the text ICU answers units[next] with 0xFFFF, which is not Hangul, so the
      // final break stays allowed.
      if (&breaks == words.get() && IsHangul(units[next - 1]) && IsHangul(units[next])) continue;
      // With room for five letters, "hello world" fits up to 6, as the trimmed line is "hello",
      // but not up to 11.
      if (!fits(Line(units, start, next))) break;
      end = next;
      if (units[end - 1] == u'\n') break;
    }
    return end;
  };

  std::vector<std::string> lines;
  for (int start = 0, end = 0; start < units.length(); start = end) {
    end = furthest(*words, start);
    if (end == start) end = furthest(*characters, start);
    // Takes a character that does not fit, as the loop would otherwise not advance.
    if (end == start) end = characters->following(start);
    lines.push_back(Line(units, start, end));
  }
  return lines;
}

}  // namespace NkHost
