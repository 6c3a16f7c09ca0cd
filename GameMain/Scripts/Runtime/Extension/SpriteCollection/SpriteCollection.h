#pragma once

#include <string>
#include <utility>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/StringSpriteDictionary.h"

namespace FrameworkExtensions::SpriteCollection {

/// Sprites by their asset paths, which are destroyed with it. It is what a packaged ".asset" file becomes;
/// see ImportAsset. A sprite is named after its file.
class SpriteCollection final : public NkHost::Object {
 public:
  explicit SpriteCollection(std::string name = {}) : Object(std::move(name)) {}

  /// Throws FormatError.
  static NkHost::Handle<SpriteCollection> Decode(std::string name, NkBase::ByteView file);

  StringSpriteDictionary& GetSprites() { return m_Sprites; }
  /// Empty when it has none under that path.
  NkHost::Handle<NkHost::Sprite> GetSprite(const std::string& path) const;

 private:
  void Teardown() override;

  StringSpriteDictionary m_Sprites;
};

}  // namespace FrameworkExtensions::SpriteCollection
