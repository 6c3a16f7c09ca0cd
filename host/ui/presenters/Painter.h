#pragma once

#include <memory>
#include <vector>

#include "host/ui/presenters/DrawList.h"
#include "host/ui/presenters/TextRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace NkHost {

/// Draws lists with a renderer, which must outlive it. It keeps the textures of the last list, so only what
/// has changed since is rasterised.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer) : m_Renderer(renderer) {}

  /// Over black.
  void Paint(const DrawList& list);

  /// For when the renderer has lost them.
  void DropTextures() { m_Textures.clear(); }

 private:
  /// All that a texture's pixels depend on.
  struct Look {
    decltype(DrawList::Item::content) content;
    int width = 0, height = 0;
    float scale = 0;

    friend bool operator==(const Look&, const Look&) = default;
  };

  struct CachedTexture {
    Look look;
    std::shared_ptr<SDL_Texture> texture;
  };

  std::shared_ptr<SDL_Texture> TextureFor(const Look& look);
  std::shared_ptr<SDL_Texture> Upload(const void* pixels, int width, int height) const;

  SDL_Renderer& m_Renderer;
  TextRasterizer m_Text;
  std::vector<CachedTexture> m_Textures;
};

}  // namespace NkHost
