#pragma once

namespace NkHost {

/// Each channel runs from 0 to 1. The default is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace NkHost
