#include "foundation/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace NkBase {
namespace {

[[noreturn]] void Refuse(std::string_view format) {
  throw FormatError("The format \"" + std::string(format) + "\" has a bad placeholder.");
}

/// Takes a number off the front of `text`.
template <class T>
std::optional<T> TakeNumber(std::string_view& text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Expand(std::string_view placeholder, std::span<const FormatArg> args) {
  const auto index = TakeNumber<std::size_t>(placeholder);
  if (!index || *index >= args.size()) return std::nullopt;

  std::optional<std::int16_t> width = 0;
  if (placeholder.starts_with(',')) {
    placeholder.remove_prefix(1);
    width = TakeNumber<std::int16_t>(placeholder);
  }
  if (!width || !(placeholder.empty() || placeholder.starts_with(':'))) return std::nullopt;

  std::string text = args[*index].ToString(placeholder.substr(placeholder.empty() ? 0 : 1));
  const auto columns = static_cast<std::size_t>(std::abs(*width));
  if (columns > text.size()) text.insert(*width > 0 ? 0 : text.size(), columns - text.size(), ' ');
  return text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  if (const auto* number = std::get_if<Number>(&m_Value)) return FormatNumber(*number, format);
  return std::get<std::string>(m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < format.size() && format[i + 1] == c) {
      text += format[++i];
    } else {
      const std::size_t close = format.find('}', i);
      if (c == '}' || close == std::string_view::npos) Refuse(format);
      const auto expanded = Expand(format.substr(i + 1, close - i - 1), args);
      if (!expanded) Refuse(format);
      text += *expanded;
      i = close;
    }
  }
  return text;
}

}  // namespace NkBase
