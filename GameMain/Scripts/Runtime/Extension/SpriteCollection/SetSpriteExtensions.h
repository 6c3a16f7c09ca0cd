#pragma once

#include <string>

#include "host/engine/widgets/Image.h"

// Put sprites on images through GameModule::SpriteCollection(); see SpriteCollectionComponent. The collection
// and the sprite are given by the names that AssetUtility::UI makes paths of.
namespace NkGame {

struct SetSpriteExtensions {
  static void SetSprite(const NkHost::Handle<NkHost::Image>& image, const std::string& collectionPath,
                        const std::string& spritePath);
};

}  // namespace NkGame

namespace FrameworkExtensions::SpriteCollection {

struct SetSpriteExtensions {
  static void SetSpriteAsync(const NkHost::Handle<NkHost::Image>& image, const std::string& collectionPath,
                             const std::string& spritePath);
};

}  // namespace FrameworkExtensions::SpriteCollection
