#pragma once

#include <string>

#include "host/engine/Sprite.h"
#include "host/framework/ReferencePool.h"

namespace FrameworkExtensions::SpriteCollection {

/// Something that asks SpriteCollectionComponent for a sprite. Both paths are full asset paths.
class ISetSpriteObject : public NkHost::IReference {
 public:
  virtual const std::string& SpritePath() const = 0;
  virtual const std::string& CollectionPath() const = 0;
  /// The sprite is empty when the collection lacks it.
  virtual void SetSprite(const NkHost::Handle<NkHost::Sprite>& sprite) = 0;
  /// Whether it no longer shows the sprite.
  virtual bool IsCanRelease() const = 0;
};

}  // namespace FrameworkExtensions::SpriteCollection
