#pragma once

#include <memory>
#include <string>

#include "host/ui/Label.h"
#include "host/ui/presenters/Bitmap.h"

namespace NkHost {

/// Turns labels' texts into pixels, and keeps the fonts open that it needs for that.
class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();

  /// Lays the text out in white over the whole bitmap, at `scale` pixels per design unit. A font that cannot
  /// be opened is logged once, and draws nothing.
  void Rasterize(const std::string& text, const TextStyle& style, float scale, Bitmap& bitmap);

 private:
  class Fonts;

  std::unique_ptr<Fonts> m_Fonts;
};

}  // namespace NkHost
