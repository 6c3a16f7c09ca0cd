#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/Culture.h"

namespace NkBase {

using Number = std::variant<std::int32_t, std::int64_t, std::uint64_t, float, double>;

/// Writes a number in one of these formats, of which a letter may be in either case:
///
///     "" or "G"    the shortest text that reads back the same; "G3" has 3 significant digits at most
///     "F1", "N1"   one decimal (two without a count); N also groups the thousands
///     "D3", "X2"   an integer in at least that many decimal or hexadecimal digits
///     "0.0##"      a picture: 0 is a digit that is always written, # one that is written when significant
///
/// Halves round away from zero. Any other format is a FormatError.
std::string FormatNumber(Number value, std::string_view format, const Culture& culture = Culture::Current());

}  // namespace NkBase
