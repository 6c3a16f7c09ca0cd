/*
 * Draws wrapped text into a bitmap, centred vertically. Rasterize gets the font, lays the text out
 * at smaller and smaller sizes until it fits, and draws line by line. Only the alpha of the pixels
 * is written: they stay white, and the painter's tint colours them.
 */
#include "host/ui/presenters/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL_ttf.h>

#include "host/engine/EngineLog.h"
#include "host/ui/FontManager.h"
#include "host/ui/presenters/WrapText.h"

namespace NkHost {
namespace {

constexpr int SMALLEST_SIZE = 6;
constexpr float LINE_SPACING = 1.45f;

struct Layout {
  std::vector<std::string> lines;
  int lineHeight = 0, height = 0;
};

/// Leaves the font at that size.
Layout LayOut(const std::string& text, TTF_Font* font, int size, int width) {
  TTF_SetFontSize(font, size);
  Layout layout{.lineHeight = static_cast<int>(static_cast<float>(size) * LINE_SPACING)};
  layout.lines = WrapText(text, [&](const std::string& line) {
    int lineWidth = 0;
    TTF_SizeUTF8(font, line.c_str(), &lineWidth, nullptr);
    return lineWidth <= width;
  });
  // The last line counts with the font's own height. At size 20 a line takes 29, so three lines in
  // a font 27 high need 2 * 29 + 27 = 85.
  layout.height = (static_cast<int>(layout.lines.size()) - 1) * layout.lineHeight + TTF_FontHeight(font);
  return layout;
}

void DrawLine(const std::string& line, TTF_Font* font, TextAlign align, int top, Bitmap& bitmap) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
      TTF_RenderUTF8_Blended(font, line.c_str(), {0xff, 0xff, 0xff, 0xff}), &SDL_FreeSurface);
  if (!glyphs) return;  // an empty line
  // Negative for a line wider than the bitmap. The loops below then skip the columns and rows that
  // fall outside.
  const int room = bitmap.width - glyphs->w;
  const int left = align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
  for (int y = std::max(0, -top); y < std::min(glyphs->h, bitmap.height - top); ++y) {
    // Blended text comes as 32-bit ARGB. The pitch is in bytes and may include padding, so the
    // width cannot stand in for it.
    const auto* argb = static_cast<const Uint32*>(glyphs->pixels) + y * (glyphs->pitch / sizeof(Uint32));
    const std::span<Pixel> row = bitmap.Row(top + y);
    for (int x = std::max(0, -left); x < std::min(glyphs->w, bitmap.width - left); ++x) {
      // The larger alpha wins, so the empty parts of a line do not erase a neighbour that it
      // overlaps.
      row[left + x].a = std::max(row[left + x].a, static_cast<std::uint8_t>(argb[x] >> 24));
    }
  }
}

}  // namespace

class TextRasterizer::Fonts {
 public:
  Fonts() { TTF_Init(); }
  ~Fonts() {
    // The fonts have to be closed before TTF_Quit shuts the library down.
    for (const auto& [name, font] : m_Open) TTF_CloseFont(font);
    TTF_Quit();
  }

  /// Null when it cannot be opened.
  TTF_Font* Get(const std::string& name) {
    const auto [entry, added] = m_Open.try_emplace(name);
    // A failure is kept as null, so it is logged once and not tried again for each text.
    if (added) entry->second = Open(name);
    return entry->second;
  }

 private:
  static TTF_Font* Open(const std::string& name) {
    const Handle<Font> asset = FontManager::Find(name);
    // The size here is only a start, as LayOut sets the real one before the font is used.
    TTF_Font* font = asset ? TTF_OpenFont(asset->File().c_str(), SMALLEST_SIZE) : nullptr;
    if (!font) {
      EngineLog::Error("The font '" + name +
                       "' cannot be used: " + (asset ? TTF_GetError() : "it is unknown."));
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (asset->IsBold()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
  }

  std::map<std::string, TTF_Font*> m_Open;
};

TextRasterizer::TextRasterizer() : m_Fonts(std::make_unique<Fonts>()) {}

// Defined here, where Fonts is complete, as the unique_ptr needs to delete it.
TextRasterizer::~TextRasterizer() = default;

void TextRasterizer::Rasterize(const std::string& text, const TextStyle& style, float scale, Bitmap& bitmap) {
  TTF_Font* font = m_Fonts->Get(style.font);
  if (!font) return;
  int size = std::max(static_cast<int>(std::lround(style.size * scale)), SMALLEST_SIZE);
  Layout layout = LayOut(text, font, size, bitmap.width);
  // Each step wraps anew, since smaller letters fit more words on a line. The last call leaves the
  // font at the size that DrawLine then uses. At the smallest size, text that is still too high is
  // cut off evenly at top and bottom.
  while (layout.height > bitmap.height && size > SMALLEST_SIZE) {
    layout = LayOut(text, font, --size, bitmap.width);
  }

  int top = (bitmap.height - layout.height) / 2;
  for (const std::string& line : layout.lines) {
    DrawLine(line, font, style.align, top, bitmap);
    top += layout.lineHeight;
  }
}

}  // namespace NkHost
