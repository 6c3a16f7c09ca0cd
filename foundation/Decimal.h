#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NkBase {

/// A decimal number: a sign, a magnitude of 96 bits and up to 28 decimal places. A result with more digits
/// is rounded, halves to even; one whose integer part does not fit is an overflow_error.
class Decimal {
 public:
  static constexpr int MAX_SCALE = 28;

  constexpr Decimal() = default;

  /// `digits` / 10^`scale`.
  constexpr explicit Decimal(__int128_t digits, int scale = 0) : m_Digits(digits), m_Scale(scale) {
    if (digits < -MAX_DIGITS || digits > MAX_DIGITS || scale < 0 || scale > MAX_SCALE) {
      throw std::out_of_range("The digits or the scale do not fit a decimal.");
    }
    for (; m_Scale > 0 && m_Digits % 10 == 0; --m_Scale) m_Digits /= 10;
  }

  /// Reads the likes of "-12.5". Anything else is a FormatError.
  static Decimal Parse(std::string_view text);

  /// Truncates toward zero.
  std::int64_t ToInt64() const;

  /// The form that Parse reads, whatever the culture.
  std::string ToString() const;

  Decimal operator*(const Decimal& factor) const;
  /// A zero divisor is a domain_error.
  Decimal operator/(const Decimal& divisor) const;
  bool operator==(const Decimal&) const = default;

 private:
  struct Fraction;

  static constexpr __int128_t MAX_DIGITS = (__int128_t{1} << 96) - 1;

  // No decimal place is a trailing zero, so equal numbers have equal fields.
  __int128_t m_Digits = 0;
  int m_Scale = 0;
};

}  // namespace NkBase
