/*
 * Answers requests for sprites from a pool of loaded collections. NeedsLoad serves a target from
 * the pool or puts it in m_WaitSetObjects, and the first to wait for a path starts its load,
 * through callbacks in SetSprite or a coroutine in SetSpriteAsync. A load ends in OnLoaded, which
 * registers the collection and serves the waiting targets, or in DropWaiting, which gives them
 * back. Served targets stay in a list that OnUpdate scans, so that their use of the pooled
 * collection ends once they show something else.
 */
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionComponent.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionItemObject.h"
#include "host/engine/AssetKinds.h"
#include "host/engine/EngineLog.h"
#include "host/framework/Log.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "host/packages/ImportAsset.h"

namespace FrameworkExtensions::SpriteCollection {

using namespace NkHost;

namespace {

constexpr const char* POOL_NAME = "SpriteCollection";
constexpr std::size_t POOL_CAPACITY = 16;
constexpr float POOL_EXPIRE_TIME = 60;

}  // namespace

void SpriteCollectionComponent::OnStart() {
  AssetKinds::Register(std::string(SPRITE_COLLECTION_EXTENSION), &SpriteCollection::Decode);
  m_SpriteCollectionPool = Find<ObjectPoolComponent>()->CreateMultiSpawnObjectPool(
      POOL_NAME, {m_Settings.autoReleaseInterval, POOL_CAPACITY, POOL_EXPIRE_TIME});
  m_ResourceComponent = Find<NkPlatform::ResourceComponent>();

  // A load may finish after the component is gone, so the callbacks hold a handle and test it
  // before they use it.
  const Handle self(this);
  m_LoadAssetCallbacks.success = [self](const std::string& path, const Handle<Object>& asset, float,
                                        const std::any&) {
    if (self) self->OnLoaded(path, asset);
  };
  m_LoadAssetCallbacks.failure = [self](const std::string& path, LoadResourceStatus, const std::string& error,
                                        const std::any&) {
    if (self) self->OnLoadFailed(path, error);
  };
}

void SpriteCollectionComponent::OnUpdate() {
  if (!m_SpriteCollectionPool) return;
  m_LoadSpriteObjectsLinkedList.Update(*m_SpriteCollectionPool, m_Settings.checkCanReleaseInterval);
}

void SpriteCollectionComponent::OnDestroy() {
  const Handle<ObjectPoolComponent> pools = Find<ObjectPoolComponent>();
  if (pools && m_SpriteCollectionPool) pools->DestroyObjectPool(POOL_NAME);
}

void SpriteCollectionComponent::SetSprite(const Target& target) {
  if (!NeedsLoad(target)) return;
  const std::string path = target->CollectionPath();
  try {
    // Of any type: OnLoaded refuses one that is no collection, with an invalid cast.
    m_ResourceComponent->LoadAssetAsync(path, typeid(Object), m_LoadAssetCallbacks);
  } catch (...) {
    // The path must leave the map when no load is under way, or later requests would join a wait
    // that nothing ends.
    DropWaiting(path);
    throw;
  }
}

void SpriteCollectionComponent::SetSpriteAsync(const Target& target) {
  if (NeedsLoad(target)) StartRoutine(Load(target->CollectionPath()));
}

bool SpriteCollectionComponent::NeedsLoad(const Target& target) {
  const std::string& path = target->CollectionPath();
  if (!m_SpriteCollectionPool || path.empty()) {
    Log::Error(m_SpriteCollectionPool ? "A sprite was asked for without a collection."
                                      : "A sprite was asked for before the component had started.");
    ReferencePool::Release(target);
    return false;
  }
  if (const ObjectPool::Item item = m_SpriteCollectionPool->Spawn(path)) {
    Serve(target, item);
    return false;
  }
  // Of three requests in a row for one path, the first finds an empty list and gets true; the
  // other two get false and share its load.
  std::vector<Target>& waiting = m_WaitSetObjects[path];
  waiting.push_back(target);
  return waiting.size() == 1;
}

void SpriteCollectionComponent::Serve(const Target& target, const ObjectPool::Item& item) {
  // Listed before the sprite is set, so that the scan can still end this use of the item if
  // SetSprite throws.
  m_LoadSpriteObjectsLinkedList.Add({target, item});
  target->SetSprite(item->Target().As<SpriteCollection>()->GetSprite(target->SpritePath()));
}

// The path is taken by value because the coroutine must keep its own copy while it is suspended.
NkBase::Task<> SpriteCollectionComponent::Load(std::string path) {
  Handle<SpriteCollection> collection;
  try {
    collection = co_await m_ResourceComponent->LoadAssetAsync<SpriteCollection>(path);
  } catch (...) {
    DropWaiting(path);
    throw;
  }
  OnLoaded(path, collection);
}

void SpriteCollectionComponent::OnLoaded(const std::string& path, const Handle<Object>& asset) {
  const Handle<SpriteCollection> collection = asset.As<SpriteCollection>();
  if (!collection) {
    OnLoadFailed(path, "The asset is of another type.");
    m_ResourceComponent->UnloadAsset(asset);
    throw NkBase::InvalidCastError("'" + path + "' is not a sprite collection.");
  }
  // Each target served below spawns the item for itself, so three of them make three uses, which
  // the scan ends with three calls of Unspawn.
  m_SpriteCollectionPool->Register(SpriteCollectionItemObject::Create(path, collection, m_ResourceComponent),
                                   false);
  for (const Target& target : TakeWaiting(path)) {
    // A target may destroy the collection, or fail, and the others are still answered.
    if (const ObjectPool::Item item = m_SpriteCollectionPool->Spawn(path)) {
      EngineLog::Guard([&] { Serve(target, item); });
    } else {
      ReferencePool::Release(target);
    }
  }
}

void SpriteCollectionComponent::OnLoadFailed(const std::string& path, const std::string& error) {
  Log::Error("Loading the sprite collection '{0}' failed: {1}", path, error);
  DropWaiting(path);
}

std::vector<SpriteCollectionComponent::Target> SpriteCollectionComponent::TakeWaiting(
    const std::string& path) {
  // The entry leaves the map before a target is answered, so a request made meanwhile does not
  // join a finished load. An unknown path gives an empty list, which makes a second DropWaiting
  // harmless.
  auto entry = m_WaitSetObjects.extract(path);
  return entry ? std::move(entry.mapped()) : std::vector<Target>();
}

void SpriteCollectionComponent::DropWaiting(const std::string& path) {
  for (const Target& target : TakeWaiting(path)) ReferencePool::Release(target);
}

}  // namespace FrameworkExtensions::SpriteCollection
