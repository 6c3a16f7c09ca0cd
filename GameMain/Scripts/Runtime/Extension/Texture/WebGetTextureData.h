#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameMain/Scripts/Runtime/Extension/Texture/ISetTexture2dObject.h"

namespace FrameworkExtensions::Texture {

class TextureSetComponent;

/// The user data of a web request for a texture.
class WebGetTextureData final : public NkHost::IReference {
 public:
  static std::shared_ptr<WebGetTextureData> Create(std::shared_ptr<ISetTexture2dObject> target,
                                                   NkHost::Handle<TextureSetComponent> component,
                                                   std::string filePath) {
    auto data = NkHost::ReferencePool::Acquire<WebGetTextureData>();
    data->m_SetTexture2dObject = std::move(target);
    data->m_UserData = std::move(component);
    data->m_FilePath = std::move(filePath);
    return data;
  }

  std::shared_ptr<ISetTexture2dObject> SetTexture2dObject() const { return m_SetTexture2dObject; }
  /// Who made the request.
  NkHost::Handle<TextureSetComponent> UserData() const { return m_UserData; }
  /// The name under which the image goes into the cache file. Empty when it does not.
  const std::string& FilePath() const { return m_FilePath; }

  void Clear() override {
    m_SetTexture2dObject = nullptr;
    m_UserData = nullptr;
    m_FilePath.clear();
  }

 private:
  std::shared_ptr<ISetTexture2dObject> m_SetTexture2dObject;
  NkHost::Handle<TextureSetComponent> m_UserData;
  std::string m_FilePath;
};

}  // namespace FrameworkExtensions::Texture
