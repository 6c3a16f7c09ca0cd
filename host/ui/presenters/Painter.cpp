/*
 * Turns a draw list into one frame: each item gets a rectangle in pixels, a texture and a tint,
 * and is copied in the list's order. TextureFor takes a texture of the last frame when its look is
 * equal, and otherwise makes one. What this frame used then replaces the cache.
 */
#include "host/ui/presenters/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "host/ui/presenters/ShapeRasterizer.h"

namespace NkHost {
namespace {

int Round(float value) { return static_cast<int>(std::lround(value)); }

/// Rounds the edges and not the size, so that neighbours meet.
SDL_Rect ToPixels(const DrawList::Item& item, float scale) {
  const Vector2 end = item.position + item.size;
  const int left = Round(item.position.x * scale), top = Round(item.position.y * scale);
  // At scale 1.5, items from 0 to 5 and from 5 to 10 cover the pixels 0 to 8 and 8 to 15. The
  // minimum of 1 keeps a thin item visible and its bitmap from being empty.
  return {left, top, std::max(Round(end.x * scale) - left, 1), std::max(Round(end.y * scale) - top, 1)};
}

/// The largest middle part of the texture that has the proportions of `shown`.
SDL_Rect Crop(const Texture2D& texture, Vector2 shown) {
  // A texture of 400 by 200 shown at 100 by 100 has a zoom of min(4, 2) = 2, so the middle 200 by
  // 200 is taken, from x = 100.
  const float zoom =
      std::min(static_cast<float>(texture.Width()) / shown.x, static_cast<float>(texture.Height()) / shown.y);
  const int width = Round(shown.x * zoom), height = Round(shown.y * zoom);
  return {(texture.Width() - width) / 2, (texture.Height() - height) / 2, width, height};
}

}  // namespace

void Painter::Paint(const DrawList& list) {
  SDL_SetRenderDrawColor(&m_Renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&m_Renderer);
  std::vector<CachedTexture> used;
  for (const DrawList::Item& item : list.items) {
    const SDL_Rect target = ToPixels(item, list.scale);
    // The renderer scales an image; everything else is made at the size it is shown in.
    const auto* image = std::get_if<Handle<Texture2D>>(&item.content);
    const SDL_Rect source = image ? Crop(**image, item.size) : SDL_Rect{0, 0, target.w, target.h};
    // An image's look leaves out size and scale, so a resized image finds its texture again, while
    // text and shapes are made anew.
    const Look look = image ? Look{item.content} : Look{item.content, target.w, target.h, list.scale};
    used.push_back({look, TextureFor(look)});

    SDL_Texture* texture = used.back().texture.get();
    const Pixel tint = Pixel::Of(item.tint);
    // SDL keeps these with the texture, which items of the same look can share, so they are set
    // before each copy.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(&m_Renderer, texture, &source, &target);
  }
  SDL_RenderPresent(&m_Renderer);
  // Textures that this frame did not use lose their cache entry here, and are destroyed with their
  // last reference.
  m_Textures = std::move(used);
}

std::shared_ptr<SDL_Texture> Painter::TextureFor(const Look& look) {
  const auto cached = std::ranges::find(m_Textures, look, &CachedTexture::look);
  if (cached != m_Textures.end()) return cached->texture;

  if (const auto* image = std::get_if<Handle<Texture2D>>(&look.content)) {
    return Upload((*image)->Pixels().data(), (*image)->Width(), (*image)->Height());
  }
  Bitmap bitmap{look.width, look.height};
  if (const auto* text = std::get_if<DrawList::Text>(&look.content)) {
    m_Text.Rasterize(text->text, text->style, look.scale, bitmap);
  } else {
    RasterizeShape(std::get<ShapeStyle>(look.content), look.scale, bitmap);
  }
  return Upload(bitmap.pixels.data(), bitmap.width, bitmap.height);
}

// Null when the renderer refuses, which SDL's drawing calls then skip.
std::shared_ptr<SDL_Texture> Painter::Upload(const void* pixels, int width, int height) const {
  // RGBA32 means the bytes r, g, b, a in memory on any platform, which is the order of Pixel's
  // fields.
  SDL_Texture* texture =
      SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels, width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return {texture, &SDL_DestroyTexture};
}

}  // namespace NkHost
