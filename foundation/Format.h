#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "foundation/EnumNames.h"
#include "foundation/Errors.h"
#include "foundation/NumberFormat.h"

namespace NkBase {

/// One argument of a composite format: a number, or the text of anything else.
///
/// A bool reads "True" or "False", an enumeration its member's name, an error "Type: message", something
/// absent nothing at all, and any other class what its ToString() gives.
class FormatArg {
 public:
  template <class T>
    requires(!std::same_as<T, FormatArg>)
  FormatArg(const T& value) : m_Value(Convert(value)) {}

  /// `format` applies to numbers only; see FormatNumber.
  std::string ToString(std::string_view format = {}) const;

 private:
  using Value = std::variant<std::string, Number>;

  template <class T>
  static Value Convert(const std::optional<T>& value) {
    return value ? Convert(*value) : Value();
  }

  template <class T>
  static Value Convert(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      return std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumName(value);
    } else if constexpr (std::floating_point<T>) {
      return Number(value);
    } else if constexpr (std::unsigned_integral<T>) {
      return Number(std::uint64_t{value});
    } else if constexpr (std::signed_integral<T>) {
      return Number(std::conditional_t<sizeof(T) <= 4, std::int32_t, std::int64_t>{value});
    } else if constexpr (std::is_null_pointer_v<T>) {
      return {};
    } else if constexpr (std::is_pointer_v<T>) {
      return std::string(value ? value : "");
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::derived_from<T, std::exception> || std::same_as<T, std::exception_ptr>) {
      return Describe(value);
    } else {
      return value.ToString();
    }
  }

  Value m_Value;
};

/// Composite formatting with the arguments in a list; see Format.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Replaces each {index}, {index:format} and {index,width:format} by that argument; {{ and }} stand for
/// braces. Numbers follow the current culture. A malformed placeholder, or one that names no argument, is a
/// FormatError.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace NkBase
