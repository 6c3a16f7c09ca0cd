#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "NkLibs/Fix64/fixRect.h"
#include "NkLibs/Fix64/fixV3.h"

// How values stand in a line: a fix64 as its raw value, a vector as its components, a rectangle as
// "x y width height", a bool as 0 or 1, a float as its unsigned bits and a double as its signed bits.
namespace NkLockstep {

using NkLibs::fix64;
using NkLibs::fixRect;
using NkLibs::fixV2;
using NkLibs::fixV3;

template <class T>
T Read(std::istream& in) {
  if constexpr (std::same_as<T, float>) {
    return std::bit_cast<float>(Read<std::uint32_t>(in));
  } else if constexpr (std::same_as<T, double>) {
    return std::bit_cast<double>(Read<std::int64_t>(in));
  } else if constexpr (std::same_as<T, fix64>) {
    return fix64::FromRaw(Read<std::int64_t>(in));
  } else if constexpr (std::same_as<T, fixV2>) {
    return {Read<fix64>(in), Read<fix64>(in)};
  } else if constexpr (std::same_as<T, fixV3>) {
    return {Read<fix64>(in), Read<fix64>(in), Read<fix64>(in)};
  } else if constexpr (std::same_as<T, fixRect>) {
    return {Read<fix64>(in), Read<fix64>(in), Read<fix64>(in), Read<fix64>(in)};
  } else {
    T value{};
    if (!(in >> value)) throw std::invalid_argument("an argument is missing or malformed");
    return value;
  }
}

inline void RequireEnd(std::istream& in) {
  if (std::string extra; in >> extra) throw std::invalid_argument("there are too many arguments");
}

/// A line of results, with a space between fields.
struct Results {
  std::string line;

  void Write(const std::string& text) { line += line.empty() ? text : ' ' + text; }
  void Write(std::integral auto value) { Write(std::to_string(value)); }
  void Write(float value) { Write(std::bit_cast<std::uint32_t>(value)); }
  void Write(fix64 value) { Write(value.RawValue()); }
  void Write(fixV2 value) { Write(std::tuple(value.x, value.y)); }
  void Write(fixV3 value) { Write(std::tuple(value.x, value.y, value.z)); }

  template <class... Ts>
  void Write(const std::tuple<Ts...>& values) {
    std::apply([this](const Ts&... value) { (this->Write(value), ...); }, values);
  }

  template <class T>
  void Write(const std::vector<T>& values) {
    for (const T& value : values) Write(value);
  }
};

}  // namespace NkLockstep
