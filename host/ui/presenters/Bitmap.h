#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/engine/Color.h"

namespace NkHost {

/// Laid out as a Texture2D's are.
struct Pixel {
  std::uint8_t r = 0xff, g = 0xff, b = 0xff, a = 0;

  static Pixel Of(Color color) {
    const auto byte = [](float share) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 0xff));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
};

/// Pixels in rows from the top. A new one is transparent.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

  std::span<Pixel> Row(int y) {
    return std::span(pixels).subspan(static_cast<std::size_t>(y) * width, width);
  }
};

}  // namespace NkHost
