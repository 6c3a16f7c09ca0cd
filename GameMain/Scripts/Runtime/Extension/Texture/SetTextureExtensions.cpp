/*
 * Wraps a raw image and a texture key in a SetRawImage record and passes it to the texture
 * component. The method chosen decides what the key stands for: a name in the cache file, a web
 * address or an asset path. The calls in NkGame and those in FrameworkExtensions::Texture differ
 * in the component method that they reach.
 */
#include "GameMain/Scripts/Runtime/Extension/Texture/SetTextureExtensions.h"

#include "GameMain/Scripts/Runtime/Extension/Texture/SetRawImage.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureSetComponent.h"
#include "GameMain/Scripts/Runtime/GameModule.h"

namespace NkGame {

using FrameworkExtensions::Texture::SetRawImage;

void SetTextureExtensions::SetTextureByFileSystem(const RawImage& rawImage, const std::string& file) {
  GameModule::TextureSet()->SetTextureByFileSystem(SetRawImage::Create(rawImage, file));
}

void SetTextureExtensions::SetTextureByNetwork(const RawImage& rawImage, const std::string& file,
                                               const std::string& saveFilePath) {
  // The key is the address; saveFilePath travels beside the record, which has no field for it.
  GameModule::TextureSet()->SetTextureByNetwork(SetRawImage::Create(rawImage, file), saveFilePath);
}

void SetTextureExtensions::SetTexture(const RawImage& rawImage, const std::string& file) {
  // This takes the asset package route, as SetTextureByResourcesAsync does below.
  GameModule::TextureSet()->SetTextureByResources(SetRawImage::Create(rawImage, file));
}

}  // namespace NkGame

namespace FrameworkExtensions::Texture {

using NkGame::GameModule;

void SetTextureExtensions::SetTextureByNetworkAsync(const RawImage& rawImage, const std::string& file,
                                                    const std::string& saveFilePath) {
  GameModule::TextureSet()->SetTextureByNetworkAsync(SetRawImage::Create(rawImage, file), saveFilePath);
}

void SetTextureExtensions::SetTextureByResourcesAsync(const RawImage& rawImage, const std::string& file) {
  GameModule::TextureSet()->SetTextureByResourcesAsync(SetRawImage::Create(rawImage, file));
}

}  // namespace FrameworkExtensions::Texture
