/*
 * Picks a decoder by a file's extension from one process-wide table, which Register can extend or
 * override, and gives it the file's bare name and bytes.
 */
#include "host/engine/AssetKinds.h"

#include <filesystem>
#include <map>

#include "host/engine/SceneTemplate.h"
#include "host/engine/TextAsset.h"
#include "host/engine/Texture2D.h"

namespace NkHost {
namespace {

std::map<std::string, AssetKinds::Decoder>& Decoders() {
  // The table is built on first use, so static initialisers elsewhere can already call Register.
  static std::map<std::string, AssetKinds::Decoder> decoders = {
      {".png", &Texture2D::Decode},        {".jpg", &Texture2D::Decode},       {".jpeg", &Texture2D::Decode},
      {".prefab", &SceneTemplate::Decode}, {".scene", &SceneTemplate::Decode},
  };
  return decoders;
}

}  // namespace

void AssetKinds::Register(std::string extension, Decoder decoder) {
  Decoders().insert_or_assign(std::move(extension), std::move(decoder));
}

Handle<Object> AssetKinds::Decode(std::string_view path, NkBase::Bytes file) {
  const std::filesystem::path name(path);
  // The match is exact: "ui/Logo.png" finds ".png", while "ui/Logo.PNG" becomes a TextAsset unless
  // ".PNG" is registered too.
  const auto kind = Decoders().find(name.extension());
  if (kind != Decoders().end()) return kind->second(name.stem(), file);
  return Object::Create<TextAsset>(name.stem(), std::move(file));
}

}  // namespace NkHost
