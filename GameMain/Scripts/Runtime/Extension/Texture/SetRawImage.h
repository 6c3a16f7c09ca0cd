#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameMain/Scripts/Runtime/Extension/Texture/ISetTexture2dObject.h"
#include "host/engine/widgets/RawImage.h"

namespace FrameworkExtensions::Texture {

/// A raw image's request for a texture. The image may be destroyed at any time.
class SetRawImage final : public ISetTexture2dObject {
 public:
  static std::shared_ptr<SetRawImage> Create(NkHost::Handle<NkHost::RawImage> rawImage, std::string filePath);

  /// The one that it was given.
  NkHost::Handle<NkHost::Texture2D> Texture2D() const { return m_Texture2D; }
  void SetTexture2D(NkHost::Handle<NkHost::Texture2D> texture) { m_Texture2D = std::move(texture); }

  const std::string& Texture2dFilePath() const override { return m_Texture2dFilePath; }
  void SetTexture2dFilePath(std::string filePath) { m_Texture2dFilePath = std::move(filePath); }

  void SetTexture(const NkHost::Handle<NkHost::Texture2D>& texture) override;
  bool IsCanRelease() const override;
  void Clear() override;

 private:
  NkHost::Handle<NkHost::RawImage> m_RawImage;
  NkHost::Handle<NkHost::Texture2D> m_Texture2D;
  std::string m_Texture2dFilePath;
};

}  // namespace FrameworkExtensions::Texture
