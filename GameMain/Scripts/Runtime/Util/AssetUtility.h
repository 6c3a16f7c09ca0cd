#pragma once

#include <string>

#include "foundation/Format.h"

namespace NkGame {

/// Where assets lie in the package.
struct AssetUtility {
  struct UI {
    static std::string GetSpriteCollectionPath(const std::string& collectionName) {
      return "Assets/GameMain/ArtRaw/AtlasCollection/" + collectionName + ".asset";
    }
    /// The name has its extension.
    static std::string GetSpritePath(const std::string& spriteName) {
      return "Assets/GameMain/ArtRaw/UIRaw/" + spriteName;
    }
    static std::string GetTexturePath(const std::string& textureName) {
      return "Assets/GameMain/ArtRaw/Texture/" + textureName + ".png";
    }
    static std::string GetRenderTexturePath(const std::string& textureName) {
      return "Assets/GameMain/ArtRaw/Texture/" + textureName + ".renderTexture";
    }
    static std::string GetUIFormAsset(const std::string& assetName) {
      return NkBase::Format("Assets/GameMain/AssetsHotfix/UI/UIForms/{0}.prefab", assetName);
    }
  };
};

}  // namespace NkGame
