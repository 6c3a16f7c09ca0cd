#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/ISetSpriteObject.h"
#include "host/engine/widgets/Image.h"

namespace FrameworkExtensions::SpriteCollection {

/// An image's request for a sprite. The image may be destroyed at any time.
class WaitSetImage final : public ISetSpriteObject {
 public:
  /// Takes the asset paths of the collection and of the sprite.
  static std::shared_ptr<WaitSetImage> Create(NkHost::Handle<NkHost::Image> image, std::string collection,
                                              std::string spriteName);

  const std::string& SpritePath() const override { return m_SpritePath; }
  void SetSpritePath(std::string path) { m_SpritePath = std::move(path); }

  const std::string& CollectionPath() const override { return m_CollectionPath; }
  void SetCollectionPath(std::string path) { m_CollectionPath = std::move(path); }

  /// The sprite's path without its folders and its extension. Any sprite of this name counts as the one.
  const std::string& SpriteName() const { return m_SpriteName; }
  void SetSpriteName(std::string name) { m_SpriteName = std::move(name); }

  void SetSprite(const NkHost::Handle<NkHost::Sprite>& sprite) override;
  bool IsCanRelease() const override;
  void Clear() override;

 private:
  NkHost::Handle<NkHost::Image> m_Image;
  std::string m_SpritePath, m_CollectionPath, m_SpriteName;
};

}  // namespace FrameworkExtensions::SpriteCollection
