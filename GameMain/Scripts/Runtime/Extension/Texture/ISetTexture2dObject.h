#pragma once

#include <string>

#include "host/engine/Texture2D.h"
#include "host/framework/ReferencePool.h"

namespace FrameworkExtensions::Texture {

/// Something that asks TextureSetComponent for a texture.
class ISetTexture2dObject : public NkHost::IReference {
 public:
  /// The texture's key: a web address, a name in the cache file or an asset path.
  virtual const std::string& Texture2dFilePath() const = 0;
  virtual void SetTexture(const NkHost::Handle<NkHost::Texture2D>& texture) = 0;
  /// Whether it no longer shows the texture that it was given.
  virtual bool IsCanRelease() const = 0;
};

}  // namespace FrameworkExtensions::Texture
