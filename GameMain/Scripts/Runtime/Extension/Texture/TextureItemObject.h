#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/engine/Texture2D.h"
#include "host/framework/pool/ObjectBase.h"

namespace NkPlatform {
class ResourceComponent;
}

namespace FrameworkExtensions::Texture {

/// Where a pooled texture came from.
enum class TextureLoad : std::int32_t { FromFileSystem, FromNet, FromResource };

/// A texture in the pool. When it is dropped, one from the package is unloaded and any other is destroyed.
class TextureItemObject final : public NkHost::ObjectBase {
 public:
  /// The resource component is for FromResource only.
  static std::shared_ptr<TextureItemObject> Create(
      std::string name, const NkHost::Handle<NkHost::Texture2D>& target, TextureLoad textureLoad,
      NkHost::Handle<NkPlatform::ResourceComponent> resourceComponent = nullptr);

  void Release(bool isShutdown) override;

 private:
  TextureLoad m_TextureLoad = TextureLoad::FromFileSystem;
  NkHost::Handle<NkPlatform::ResourceComponent> m_ResourceComponent;
};

}  // namespace FrameworkExtensions::Texture
