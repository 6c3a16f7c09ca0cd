#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace Rv3::SDK {

/// The text less those characters at both ends.
inline std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r") {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

/// A decimal number that fits a T, which may have blanks around it.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
  const std::string_view digits = Trim(text);
  const char* const end = digits.data() + digits.size();
  T number{};
  const std::from_chars_result read = std::from_chars(digits.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

}  // namespace Rv3::SDK
