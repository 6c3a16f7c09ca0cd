/*
 * Measures fix64 operations against plain counterparts: bare 128-bit integer arithmetic, a bitwise
 * square root and the library's sine. Each operation is a template argument, called directly over
 * arrays of random inputs made before timing starts. Both sides of a pair draw from the same seeds
 * and ranges, so they work on the same numbers.
 */
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "NkLibs/Fix64/fix64.h"
#include "bench/Ratio.h"

namespace NkBench {
namespace {

using NkLibs::fix64;

// Too many for the branch predictor to learn, and enough to roam a whole sine table.
constexpr int COUNT = 1 << 16;

template <class T>
std::vector<T> RandomNumbers(double min, double max, unsigned seed) {
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<double> distribution(min, max);
  std::vector<T> numbers(COUNT);
  for (T& number : numbers) number = distribution(engine);
  return numbers;
}

template <class T, int MIN, int MAX, auto FUNCTION>
void Unary(benchmark::State& state) {
  const auto xs = RandomNumbers<T>(MIN, MAX, 1);
  for (auto _ : state) {
    for (const T x : xs) benchmark::DoNotOptimize(FUNCTION(x));
  }
}

template <auto FUNCTION>
void Binary(benchmark::State& state) {
  // Different seeds keep the two operands from being equal.
  const auto xs = RandomNumbers<fix64>(-1000, 1000, 1), ys = RandomNumbers<fix64>(-1000, 1000, 2);
  for (auto _ : state) {
    for (int i = 0; i < COUNT; ++i) benchmark::DoNotOptimize(FUNCTION(xs[i], ys[i]));
  }
}

std::int64_t Product(fix64 x, fix64 y) { return (x * y).RawValue(); }
std::int64_t BareProduct(fix64 x, fix64 y) {
  // Both raw values carry 32 fractional bits and their product 64, so the shift removes 32.
  return static_cast<std::int64_t>(__int128_t{x.RawValue()} * y.RawValue() >> 32);
}

std::int64_t Quotient(fix64 x, fix64 y) { return (x / y).RawValue(); }
std::int64_t BareQuotient(fix64 x, fix64 y) {
  // Shifted before dividing, or the quotient would lose its fractional bits.
  return static_cast<std::int64_t>((__int128_t{x.RawValue()} << 32) / y.RawValue());
}

/// For values below 2^30, whose remainder survives the shift between the two passes.
std::uint64_t BitByBitRoot(fix64 x) {
  auto rest = static_cast<std::uint64_t>(x.RawValue());
  std::uint64_t root = 0, bit = std::uint64_t{1} << 62;
  while (bit > rest) bit >>= 2;
  // The first pass takes the root of the raw value, which has 16 fractional bits; the second adds
  // 16 more. For x = 4 the raw 2^34 gives 2^17 and then 2^33, which is 2.
  for (int pass = 0; pass < 2; ++pass) {
    for (; bit != 0; bit >>= 2) {
      const std::uint64_t trial = root + bit;
      root >>= 1;
      if (rest >= trial) {
        rest -= trial;
        root += bit;
      }
    }
    if (pass == 1) break;
    // The remainder is at most twice the root, so it is below 2^32 here and the shift loses
    // nothing.
    rest <<= 32;
    root <<= 32;
    bit = 1 << 30;
  }
  // Rounds to nearest: a remainder above the root means that the exact root lies more than half a
  // unit higher.
  return root + (rest > root);
}

// Gives std::sin one signature, since an overloaded name cannot be deduced as a template argument.
double LibrarySine(double x) { return std::sin(x); }

const Registration MUL({"mul", 1.6, Binary<Product>, Binary<BareProduct>});
const Registration DIV({"div", 1.3, Binary<Quotient>, Binary<BareQuotient>});
const Registration SQRT({"sqrt", 0.3, Unary<fix64, 0, 1'000'000, fix64::Sqrt>,
                         Unary<fix64, 0, 1'000'000, BitByBitRoot>});
const Registration SIN({"sin", 0.7, Unary<fix64, -500, 500, fix64::Sin>,
                        Unary<double, -500, 500, LibrarySine>});

}  // namespace
}  // namespace NkBench
