/*
 * Does decimal arithmetic on exact fractions of unbounded integers and rounds once, at the end.
 * Parse, multiplication and division each build a Fraction and call Rounded, whose result passes
 * through the Decimal constructor and loses its trailing zeros there.
 */
#include "foundation/Decimal.h"

#include <algorithm>
#include <limits>

#include <boost/multiprecision/cpp_int.hpp>

#include "foundation/Errors.h"

namespace NkBase {
namespace {

using Integer =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

Integer PowerOfTen(std::size_t exponent) { return pow(Integer(10), static_cast<unsigned>(exponent)); }

// Expects a dividend and a divisor that are not negative; Rounded passes magnitudes. 5 / 2 leaves
// a tie on the even 2 and stays 2, while 7 / 2 ties on 3 and becomes 4.
Integer DivideToNearestEven(const Integer& dividend, const Integer& divisor) {
  const Integer quotient = dividend / divisor;
  const Integer twiceRest = dividend % divisor * 2;
  const bool up = twiceRest > divisor || (twiceRest == divisor && bit_test(quotient, 0));
  return up ? quotient + 1 : quotient;
}

}  // namespace

/// An exact result, before it is rounded.
struct Decimal::Fraction {
  Integer numerator;
  Integer denominator;

  Decimal Rounded() const {
    const int sign = numerator.sign() * denominator.sign();
    // Finds the most places at which the digits fit 96 bits, rounding from the exact value at each
    // try. 100 / 3 is too long with 28 places and keeps 27.
    for (int scale = MAX_SCALE; scale >= 0; --scale) {
      const Integer digits = DivideToNearestEven(abs(numerator) * PowerOfTen(scale), abs(denominator));
      if (digits <= MAX_DIGITS) return Decimal(sign * static_cast<__int128_t>(digits), scale);
    }
    throw std::overflow_error("The value is too large for a decimal.");
  }
};

Decimal Decimal::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  std::string digits(text.substr(negative ? 1 : 0));
  // Without a point this is the length, so the erase removes nothing and the denominator is 1.
  // "-12.5" becomes 125 over 10; a second point stays in and is rejected below.
  const std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
    throw FormatError("\"" + std::string(text) + "\" is not a decimal number.");
  }
  Integer number;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return Fraction{negative ? -number : number, PowerOfTen(digits.size() - point)}.Rounded();
}

std::int64_t Decimal::ToInt64() const {
  using Limits = std::numeric_limits<std::int64_t>;
  const Integer whole = m_Digits / PowerOfTen(m_Scale);
  if (whole < Limits::min() || whole > Limits::max()) {
    throw std::overflow_error("The value is too large for a 64-bit integer.");
  }
  return static_cast<std::int64_t>(whole);
}

std::string Decimal::ToString() const {
  const std::size_t places = m_Scale;
  std::string text = abs(Integer(m_Digits)).str();
  // Leaves a digit before the point: 5 with two places is padded to "005" and becomes "0.05".
  if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
  if (places > 0) text.insert(text.size() - places, 1, '.');
  return m_Digits < 0 ? '-' + text : text;
}

Decimal Decimal::operator*(const Decimal& factor) const {
  // The scales can add up to 56, more than a Decimal may have, so the product stays a Fraction
  // until it is rounded.
  return Fraction{Integer(m_Digits) * factor.m_Digits, PowerOfTen(m_Scale + factor.m_Scale)}.Rounded();
}

Decimal Decimal::operator/(const Decimal& divisor) const {
  if (divisor.m_Digits == 0) throw std::domain_error("A decimal was divided by zero.");
  // Each scale crosses to the other side: 1.5 / 0.25 is 15 * 100 over 25 * 10, which is 6.
  return Fraction{m_Digits * PowerOfTen(divisor.m_Scale), divisor.m_Digits * PowerOfTen(m_Scale)}.Rounded();
}

}  // namespace NkBase
