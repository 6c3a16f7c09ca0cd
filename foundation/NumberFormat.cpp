#include "foundation/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/Errors.h"

namespace NkBase {
namespace {

/// The number 0.digits × 10^point. `digits` has no trailing zero, so it is empty for zero.
struct Digits {
  bool negative = false;
  std::string digits;
  int point = 0;

  int Count() const { return static_cast<int>(digits.size()); }
  char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }
  void Trim() { digits.erase(digits.find_last_not_of('0') + 1); }

  void RoundTo(int count) {
    if (count >= Count()) return;
    const bool up = At(count) >= '5';
    digits.resize(std::max(count, 0));
    if (!up) return Trim();
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

template <class T>
Digits ToDigits(T value) {
  char buffer[32] = {};
  char* end = nullptr;
  if constexpr (std::is_integral_v<T>) {
    end = std::to_chars(buffer, std::end(buffer), value).ptr;
  } else {
    end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
  }
  char* exponent = std::find(buffer, end, 'e');
  Digits number{.negative = buffer[0] == '-'};
  std::copy_if(buffer, exponent, std::back_inserter(number.digits), [](char c) { return c >= '0'; });
  number.point = exponent == end ? number.Count() : std::stoi(std::string(exponent + 1, end)) + 1;
  number.Trim();
  if (number.digits.empty()) number.point = 0;
  return number;
}

struct Layout {
  int minIntegers = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

std::string WriteFixed(Digits number, Layout layout, const Culture& culture) {
  number.RoundTo(number.point + layout.maxDecimals);
  std::string text = number.negative && !number.digits.empty() ? "-" : "";
  for (int left = std::max(number.point, layout.minIntegers); left > 0; --left) {
    text += number.At(number.point - left);
    if (layout.grouped && left > 1 && left % 3 == 1) text += culture.groupSeparator;
  }
  const int decimals =
      std::max(layout.minDecimals, number.digits.empty() ? 0 : number.Count() - number.point);
  if (decimals > 0) text += culture.decimalSeparator;
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text;
}

std::string WriteGeneral(Digits number, int precision, int maxIntegers, const Culture& culture) {
  if (precision > 0) number.RoundTo(maxIntegers = precision);
  const int exponent = number.point - 1;
  if (exponent >= -4 && exponent < maxIntegers) {
    return WriteFixed(number, {.maxDecimals = number.Count() - number.point}, culture);
  }
  number.point = 1;
  return fmt::format("{}E{:+03}", WriteFixed(number, {.maxDecimals = number.Count()}, culture), exponent);
}

std::optional<Layout> ReadPicture(std::string_view picture) {
  if (picture.find_first_not_of("0#.,") != std::string_view::npos) return std::nullopt;
  const std::string_view integers = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(integers.size() + 1, picture.size()));
  return Layout{.minIntegers = static_cast<int>(std::ranges::count(integers, '0')),
                .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                .maxDecimals = static_cast<int>(decimals.size()),
                .grouped = integers.find(',') != std::string_view::npos};
}

/// The count of "F1": -1 when there is none, nothing when it is not a number of one or two digits.
std::optional<int> ReadCount(std::string_view text) {
  if (text.empty()) return -1;
  if (text.size() > 2 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return std::stoi(std::string(text));
}

template <class T>
std::string Write(T value, std::string_view format, const Culture& culture) {
  constexpr bool IS_INTEGER = std::is_integral_v<T>;
  if constexpr (!IS_INTEGER) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  }
  const Digits number = ToDigits(value);
  if (const auto picture = ReadPicture(format)) return WriteFixed(number, *picture, culture);

  if (const auto count = ReadCount(format.substr(1))) {
    const int letter = std::toupper(static_cast<unsigned char>(format[0]));
    if (letter == 'G') return WriteGeneral(number, *count, IS_INTEGER ? 20 : 15, culture);
    if (letter == 'F' || letter == 'N') {
      const int decimals = *count < 0 ? 2 : *count;
      return WriteFixed(number, {1, decimals, decimals, letter == 'N'}, culture);
    }
    if constexpr (IS_INTEGER) {
      const int width = std::max(*count, 1);
      const auto bits = static_cast<std::make_unsigned_t<T>>(value);
      if (letter == 'D') return WriteFixed(number, {.minIntegers = width}, culture);
      if (format[0] == 'X') return fmt::format("{:0{}X}", bits, width);
      if (format[0] == 'x') return fmt::format("{:0{}x}", bits, width);
    }
  }
  throw FormatError(fmt::format("\"{}\" is not a format for this number.", format));
}

}  // namespace

std::string FormatNumber(Number value, std::string_view format, const Culture& culture) {
  return std::visit([&](auto number) { return Write(number, format.empty() ? "G" : format, culture); },
                    value);
}

}  // namespace NkBase
