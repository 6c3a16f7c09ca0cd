#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Bytes.h"

// A target catches the errors that its code defines for bad input. Any other ends the program, and so is a
// find.
namespace NkTest {

/// Makes a find of a wrong result.
inline void Require(bool condition, std::string_view fault) {
  if (condition) return;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(fault.size()), fault.data());
  std::abort();
}

/// Reads an input of the form "Name payload".
inline std::pair<std::string_view, std::string> SplitName(NkBase::ByteView input) {
  const std::string_view text = NkBase::AsText(input);
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return {text, ""};
  return {text.substr(0, space), std::string(text.substr(space + 1))};
}

}  // namespace NkTest
