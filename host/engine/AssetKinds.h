#pragma once

#include <string>
#include <string_view>

#include "foundation/Bytes.h"
#include "foundation/Delegate.h"
#include "host/engine/Object.h"

namespace NkHost {

/// Says what a packaged file becomes, by its extension: ".png", ".jpg" and ".jpeg" a Texture2D, ".prefab"
/// and ".scene" a SceneTemplate, and one that nobody has registered a TextAsset.
class AssetKinds {
 public:
  using Decoder = NkBase::Delegate<Handle<Object>(const std::string& name, NkBase::ByteView file)>;

  /// The extension has its dot. Replaces an earlier decoder.
  static void Register(std::string extension, Decoder decoder);

  /// A new asset that is named after the file. Throws FormatError when the file is not of its kind.
  static Handle<Object> Decode(std::string_view path, NkBase::Bytes file);
};

}  // namespace NkHost
