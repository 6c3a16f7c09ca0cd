/*
 * Compares UTF-8 texts with an ICU collator for the process's LC_COLLATE locale. Both public calls
 * rely on CurrentCollator, which keeps one collator per thread and rebuilds it when the locale's
 * name has changed. StartsWith asks Compare about ever longer beginnings of the text.
 */
#include "host/engine/Collation.h"

#include <clocale>
#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/brkiter.h>
#include <unicode/coll.h>

namespace NkHost {
namespace {

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Cannot collate: ") + u_errorName(status));
}

const icu::Collator& CurrentCollator() {
  thread_local std::string loadedFor;
  thread_local std::unique_ptr<icu::Collator> collator;
  const std::string_view locale = std::setlocale(LC_COLLATE, nullptr);
  if (!collator || locale != loadedFor) {
    // The "C" locale is the invariant culture, not the order of the code points.
    const std::string culture(locale.substr(0, locale.find_first_of(".@")));
    UErrorCode status = U_ZERO_ERROR;
    // A locale named "en_US.UTF-8" arrives here as "en_US", without its encoding.
    collator.reset(icu::Collator::createInstance(culture == "C" ? "" : culture.c_str(), status));
    // After a failure the collator is null, so the next call tries to load it again.
    Check(status);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    loadedFor = locale;
  }
  return *collator;
}

}  // namespace

int Collation::Compare(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const int order = CurrentCollator().compareUTF8(a, b, status);
  Check(status);
  return order;
}

bool Collation::StartsWith(std::string_view text, std::string_view prefix) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  const icu::LocalUTextPointer utf8(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  Check(status);
  characters->setText(utf8.getAlias(), status);
  // The first boundary is 0, so an empty prefix matches at once. Stepping by whole characters
  // keeps "e" from matching a text that begins with "e" and a combining accent.
  for (int end = characters->first(); end != icu::BreakIterator::DONE; end = characters->next()) {
    if (Compare(text.substr(0, static_cast<std::size_t>(end)), prefix) == 0) return true;
  }
  return false;
}

}  // namespace NkHost
