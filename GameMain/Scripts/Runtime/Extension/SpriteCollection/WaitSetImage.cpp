/*
 * Carries one image's request for a sprite: Create fills a record from the reference pool,
 * SetSprite answers it, IsCanRelease tells when the image has moved on, and Clear empties the
 * record.
 */
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/WaitSetImage.h"

namespace FrameworkExtensions::SpriteCollection {

using namespace NkHost;

std::shared_ptr<WaitSetImage> WaitSetImage::Create(Handle<Image> image, std::string collection,
                                                   std::string spriteName) {
  auto record = ReferencePool::Acquire<WaitSetImage>();
  // A path without a slash works too, as rfind then gives npos and adding 1 wraps to 0.
  const std::string fileName = spriteName.substr(spriteName.rfind('/') + 1);
  record->m_Image = std::move(image);
  record->m_SpritePath = std::move(spriteName);
  record->m_CollectionPath = std::move(collection);
  // "Icons/coin.small.png" gives "coin.small", the same as the stem by which
  // SpriteCollection::Decode names the sprite.
  record->m_SpriteName = fileName.substr(0, fileName.rfind('.'));
  return record;
}

void WaitSetImage::SetSprite(const Handle<Sprite>& sprite) {
  if (m_Image) m_Image->sprite = sprite;
}

bool WaitSetImage::IsCanRelease() const {
  return !m_Image || !m_Image->sprite || m_Image->sprite->Name() != m_SpriteName;
}

void WaitSetImage::Clear() {
  m_Image = nullptr;
  m_SpritePath.clear();
  m_CollectionPath.clear();
  m_SpriteName.clear();
}

}  // namespace FrameworkExtensions::SpriteCollection
