/*
 * Wraps a loaded sprite collection for the object pool, together with the component that has to
 * unload it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollection.h"
#include "host/framework/pool/ObjectBase.h"
#include "platform/resource/ResourceComponent.h"

namespace FrameworkExtensions::SpriteCollection {

/// A sprite collection in the pool. It is unloaded when it is dropped.
class SpriteCollectionItemObject final : public NkHost::ObjectBase {
 public:
  static std::shared_ptr<SpriteCollectionItemObject> Create(
      std::string collectionPath, const NkHost::Handle<SpriteCollection>& collection,
      NkHost::Handle<NkPlatform::ResourceComponent> resourceComponent) {
    auto item = NkHost::ReferencePool::Acquire<SpriteCollectionItemObject>();
    // The path becomes the item's name, by which SpriteCollectionComponent spawns it.
    item->Initialize(std::move(collectionPath), collection);
    item->m_ResourceComponent = std::move(resourceComponent);
    return item;
  }

  void Release(bool /*isShutdown*/) override {
    // The handle is emptied as it is used, so the record does not keep it after the unload. A
    // collection that has already been destroyed leaves nothing to unload.
    if (Target()) std::exchange(m_ResourceComponent, nullptr)->UnloadAsset(Target());
  }

 private:
  NkHost::Handle<NkPlatform::ResourceComponent> m_ResourceComponent;
};

}  // namespace FrameworkExtensions::SpriteCollection
