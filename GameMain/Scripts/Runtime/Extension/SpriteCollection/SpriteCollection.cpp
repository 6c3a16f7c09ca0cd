/*
 * Unpacks a bundle of image files into a collection that holds their sprites, hands them out by
 * full path and destroys them when it goes.
 */
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollection.h"

#include <filesystem>

#include "host/packages/Bundle.h"

namespace FrameworkExtensions::SpriteCollection {

using namespace NkHost;

Handle<SpriteCollection> SpriteCollection::Decode(std::string name, NkBase::ByteView file) {
  // The bundle that held the file has been checked already.
  const auto images = Bundle::LoadFromMemory(NkBase::ToBytes(file), Bundle::Checksum(file));
  const Handle<SpriteCollection> collection = Create<SpriteCollection>(std::move(name));
  try {
    for (const std::string& path : images->Names()) {
      // An entry "Icons/coin.png" is keyed by that whole path, while its sprite is named "coin",
      // the name that WaitSetImage compares.
      collection->m_Sprites.Add(path, Sprite::Decode(std::filesystem::path(path).stem(), images->Read(path)));
    }
  } catch (...) {
    // One image that cannot be decoded fails the whole file, and the sprites added before it go
    // with the collection.
    Destroy(collection);
    throw;
  }
  return collection;
}

Handle<Sprite> SpriteCollection::GetSprite(const std::string& path) const {
  const Handle<Sprite>* sprite = m_Sprites.Find(path);
  return sprite ? *sprite : nullptr;
}

void SpriteCollection::Teardown() {
  for (const auto& [path, sprite] : m_Sprites) Destroy(sprite);
}

}  // namespace FrameworkExtensions::SpriteCollection
