/*
 * Declares shorthands for requesting textures, as two structs of one name in separate namespaces.
 */
#pragma once

#include <string>

#include "host/engine/widgets/RawImage.h"

// Put textures on raw images through GameModule::TextureSet(); see TextureSetComponent.
namespace NkGame {

struct SetTextureExtensions {
  using RawImage = NkHost::Handle<NkHost::RawImage>;

  // The file is the name of an entry in the cache file.
  static void SetTextureByFileSystem(const RawImage& rawImage, const std::string& file);
  // The file is the web address; saveFilePath is passed on to the component as it is.
  static void SetTextureByNetwork(const RawImage& rawImage, const std::string& file,
                                  const std::string& saveFilePath = {});
  /// From the asset package.
  static void SetTexture(const RawImage& rawImage, const std::string& file);
};

}  // namespace NkGame

namespace FrameworkExtensions::Texture {

// Code that uses both namespaces has to qualify the struct's name, which is ambiguous otherwise.
struct SetTextureExtensions {
  using RawImage = NkHost::Handle<NkHost::RawImage>;

  static void SetTextureByNetworkAsync(const RawImage& rawImage, const std::string& file,
                                       const std::string& saveFilePath = {});
  static void SetTextureByResourcesAsync(const RawImage& rawImage, const std::string& file);
};

}  // namespace FrameworkExtensions::Texture
