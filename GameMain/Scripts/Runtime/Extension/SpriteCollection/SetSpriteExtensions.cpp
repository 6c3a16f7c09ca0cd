/*
 * Turns an image and a pair of asset names into a WaitSetImage request and hands it to the sprite
 * collection component, which answers it at once or after a load.
 */
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SetSpriteExtensions.h"

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionComponent.h"
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/WaitSetImage.h"
#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Util/AssetUtility.h"

namespace FrameworkExtensions::SpriteCollection {
namespace {

using ImageHandle = NkHost::Handle<NkHost::Image>;

std::shared_ptr<WaitSetImage> Request(const ImageHandle& image, const std::string& collection,
                                      const std::string& sprite) {
  using UI = NkGame::AssetUtility::UI;
  // The sprite's path has to equal the key under which the collection holds it, since
  // SpriteCollection::GetSprite looks up the whole string.
  return WaitSetImage::Create(image, UI::GetSpriteCollectionPath(collection), UI::GetSpritePath(sprite));
}

}  // namespace

void SetSpriteExtensions::SetSpriteAsync(const ImageHandle& image, const std::string& collectionPath,
                                         const std::string& spritePath) {
  NkGame::GameModule::SpriteCollection()->SetSpriteAsync(Request(image, collectionPath, spritePath));
}

}  // namespace FrameworkExtensions::SpriteCollection

// Request lies in an unnamed namespace, but can be named through the namespace around it, so this
// function in NkGame shares it.
void NkGame::SetSpriteExtensions::SetSprite(const NkHost::Handle<NkHost::Image>& image,
                                            const std::string& collectionPath,
                                            const std::string& spritePath) {
  GameModule::SpriteCollection()->SetSprite(
      FrameworkExtensions::SpriteCollection::Request(image, collectionPath, spritePath));
}
