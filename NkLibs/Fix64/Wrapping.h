#pragma once

#include <concepts>
#include <type_traits>

// Two's-complement arithmetic on 32-bit and 64-bit integers, for which overflow is defined.
namespace NkLibs::Wrapping {

template <std::signed_integral T>
constexpr std::make_unsigned_t<T> Bits(T value) {
  return static_cast<std::make_unsigned_t<T>>(value);
}

template <std::signed_integral T>
constexpr T Add(T x, T y) {
  return static_cast<T>(Bits(x) + Bits(y));
}

template <std::signed_integral T>
constexpr T Subtract(T x, T y) {
  return static_cast<T>(Bits(x) - Bits(y));
}

template <std::signed_integral T>
constexpr T Multiply(T x, T y) {
  return static_cast<T>(Bits(x) * Bits(y));
}

/// -value when `negate` is set. It has no branch, as signs are seldom predictable.
template <std::signed_integral T>
constexpr T NegateIf(bool negate, T value) {
  const T mask = -T{negate};
  return Subtract(value ^ mask, mask);
}

/// Exact for the least value too.
template <std::signed_integral T>
constexpr std::make_unsigned_t<T> Magnitude(T value) {
  return Bits(NegateIf(value < 0, value));
}

}  // namespace NkLibs::Wrapping
