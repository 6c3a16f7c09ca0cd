/*
 * Pairs a pooled texture with a record of its source, which Create stores and Release reads to
 * choose between unloading the asset and destroying the object.
 */
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureItemObject.h"

#include <utility>

#include "platform/resource/ResourceComponent.h"

namespace FrameworkExtensions::Texture {

using namespace NkHost;

std::shared_ptr<TextureItemObject> TextureItemObject::Create(
    std::string name, const Handle<Texture2D>& target, TextureLoad textureLoad,
    Handle<NkPlatform::ResourceComponent> resourceComponent) {
  auto item = ReferencePool::Acquire<TextureItemObject>();
  item->Initialize(std::move(name), target);
  item->m_TextureLoad = textureLoad;
  item->m_ResourceComponent = std::move(resourceComponent);
  return item;
}

void TextureItemObject::Release(bool /*isShutdown*/) {
  if (!Target()) return;
  if (m_TextureLoad == TextureLoad::FromResource) {
    // Used without a test, so Create must have been given the component when the source is
    // FromResource.
    std::exchange(m_ResourceComponent, nullptr)->UnloadAsset(Target());
  } else {
    Object::Destroy(Target());
  }
}

}  // namespace FrameworkExtensions::Texture
