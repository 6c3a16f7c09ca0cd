#include "NkLibs/Fix64/fix64.h"

#include <array>
#include <bit>
#include <stdexcept>

#include "foundation/NumberFormat.h"

namespace NkLibs {
namespace {

using NkBase::Decimal;

/// The raw root, one bit at a time. This defines the result; NearestRoot only gets there sooner.
constexpr std::uint64_t BitwiseRoot(std::uint64_t num) {
  std::uint64_t result = 0;
  const auto takeBitsFrom = [&](std::uint64_t bit) {
    for (; bit != 0; bit >>= 2) {
      if (num >= result + bit) {
        num -= result + bit;
        result = (result >> 1) + bit;
      } else {
        result >>= 1;
      }
    }
  };

  takeBitsFrom(std::uint64_t{1} << 62);
  if (num > fix64::LOW_32BIT) {
    // The remainder would not survive the shift, so the root takes one half beforehand.
    num = ((num - result) << 32) - fix64::HALF;
    result = (result << 32) + fix64::HALF;
  } else {
    num <<= 32;
    result <<= 32;
  }
  takeBitsFrom(std::uint64_t{1} << 30);
  return num > result ? result + 1 : result;
}

/// By the top 8 bits of a 62-bit number: its integer root, right to 8 bits.
constexpr auto ROOT_SEEDS = [] {
  std::array<std::uint32_t, 256> seeds{};
  for (std::uint64_t top = 0; top < seeds.size(); ++top) {
    seeds[top] = static_cast<std::uint32_t>(BitwiseRoot((2 * top + 1) << 21));
  }
  return seeds;
}();

/// The integer nearest to the root of raw × 2^32, for 0 < raw < 2^62.
std::int64_t NearestRoot(std::uint64_t raw) {
  const int halfShift = std::countl_zero(raw) / 2 - 1;
  const std::uint64_t scaled = raw << (2 * halfShift);

  // Each of Newton's steps doubles the bits that are right. The last one keeps 28 bits of fraction.
  std::uint64_t estimate = ROOT_SEEDS[scaled >> 54];
  estimate = (estimate + scaled / estimate) / 2;
  estimate = (estimate + scaled / estimate) / 2;
  const auto whole = static_cast<std::int64_t>(estimate);
  const std::int64_t fine =
      (whole << 28) + ((static_cast<std::int64_t>(scaled) - whole * whole) << 27) / whole;
  std::int64_t root = ((fine >> (11 + halfShift)) + 1) >> 1;

  // The estimate can fall on the wrong side of a half. Both terms wrap here, but their difference is small.
  const auto rest = Wrapping::Subtract(static_cast<std::int64_t>(raw << 32), Wrapping::Multiply(root, root));
  if (rest > root) ++root;
  if (rest <= -root) --root;
  return root;
}

}  // namespace

fix64::fix64(const Decimal& value) : _serializedValue((value * Decimal(ONE)).ToInt64()) {}

Decimal fix64::AsDecimal() const { return Decimal(_serializedValue) / Decimal(ONE); }

fix64 fix64::Sqrt(fix64 value) {
  if (value <= Zero) return Zero;
  const std::uint64_t raw = Wrapping::Bits(value.RawValue());
  return FromRaw(raw >> 62 == 0 ? NearestRoot(raw) : static_cast<std::int64_t>(BitwiseRoot(raw)));
}

std::string fix64::ToString(std::string_view format) const { return NkBase::FormatNumber(AsFloat(), format); }

std::string fix64::ToString(const NkBase::Culture& culture) const {
  return NkBase::FormatNumber(AsFloat(), {}, culture);
}

void fix64::ThrowOverflow() {
  throw std::overflow_error("fixed64 mulit operate error! top 32 bits overflowed");
}

}  // namespace NkLibs
