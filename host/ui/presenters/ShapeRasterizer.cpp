#include "host/ui/presenters/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace NkHost {
namespace {

Color Mix(Color a, Color b, float t) {
  return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

float SmoothStep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

/// How far inside the outline a point lies, given how far it is from the two nearest sides.
float Depth(float x, float y, float radius) {
  return x < radius && y < radius ? radius - std::hypot(radius - x, radius - y) : std::min(x, y);
}

}  // namespace

void RasterizeShape(const ShapeStyle& style, float scale, Bitmap& bitmap) {
  const auto width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
  const float radius = std::min({style.cornerRadius * scale, width / 2, height / 2});
  const float border = style.borderWidth * scale, softness = style.softness * scale;
  // A row is symmetric, and of one colour beyond this many columns from its ends.
  const int edge =
      std::min(static_cast<int>(std::max({radius, border, softness})) + 2, (bitmap.width + 1) / 2);

  for (int y = 0; y < bitmap.height; ++y) {
    const std::span<Pixel> row = bitmap.Row(y);
    const float down = static_cast<float>(y) + 0.5f;
    const Color fill = Mix(style.top, style.bottom, down / height);
    for (int x = 0; x < edge; ++x) {
      const float depth = Depth(static_cast<float>(x) + 0.5f, std::min(down, height - down), radius);
      Color color = border > 0 ? Mix(style.border, fill, SmoothStep(depth - border + 0.5f)) : fill;
      color.a *= SmoothStep(softness > 0 ? depth / softness : depth + 0.5f);
      row[x] = row[bitmap.width - 1 - x] = Pixel::Of(color);
    }
    if (2 * edge < bitmap.width) std::fill(row.begin() + edge, row.end() - edge, row[edge - 1]);
  }
}

}  // namespace NkHost
