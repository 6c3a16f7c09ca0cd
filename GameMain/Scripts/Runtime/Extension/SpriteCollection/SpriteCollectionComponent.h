#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Runtime/Extension/ServedTargets.h"
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/ISetSpriteObject.h"
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollection.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/resource/LoadAssetCallbacks.h"

namespace NkPlatform {
class ResourceComponent;
}

namespace FrameworkExtensions::SpriteCollection {

/// Times are in seconds, unscaled.
struct SpriteCollectionSettings {
  /// Between the scans for targets that no longer show their sprite.
  float checkCanReleaseInterval = 30;
  /// Between the pool's looks for collections that have gone unused for a minute.
  float autoReleaseInterval = 60;
};

/// Gives sprites to targets: at once when its pool has their collection, and otherwise, in the order they
/// asked, when the one load that they share completes. It takes requests once it has started, on the main
/// thread.
///
/// A request takes over its target, and gives it back to the reference pool when the load fails or once a
/// scan finds that the target no longer shows the sprite.
class SpriteCollectionComponent final : public NkHost::FrameworkComponent {
 public:
  using Target = std::shared_ptr<ISetSpriteObject>;

  class LoadSpriteObject : public ServedTarget<ISetSpriteObject> {
   public:
    using ServedTarget::ServedTarget;

    Target SpriteObject() const { return m_Target; }
    NkHost::Handle<SpriteCollection> Collection() const { return m_Item->Target().As<SpriteCollection>(); }
  };

  explicit SpriteCollectionComponent(SpriteCollectionSettings settings = {}) : m_Settings(settings) {}

  /// A failed load is logged, and leaves the targets as they are. The next request loads again.
  void SetSprite(const Target& target);
  /// The same, except that a failure is an unhandled error of the load's task.
  void SetSpriteAsync(const Target& target);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// Serves the target, refuses it or has it wait. True when it is the first to wait for its collection.
  bool NeedsLoad(const Target& target);
  void Serve(const Target& target, const NkHost::ObjectPool::Item& item);
  NkBase::Task<> Load(std::string path);
  void OnLoaded(const std::string& path, const NkHost::Handle<NkHost::Object>& asset);
  void OnLoadFailed(const std::string& path, const std::string& error);
  std::vector<Target> TakeWaiting(const std::string& path);
  void DropWaiting(const std::string& path);

  SpriteCollectionSettings m_Settings;
  std::shared_ptr<NkHost::ObjectPool> m_SpriteCollectionPool;  // null until it has started
  ServedTargets<LoadSpriteObject> m_LoadSpriteObjectsLinkedList;
  std::map<std::string, std::vector<Target>> m_WaitSetObjects;  // has a path exactly while it is being loaded
  NkHost::Handle<NkPlatform::ResourceComponent> m_ResourceComponent;
  NkHost::LoadAssetCallbacks m_LoadAssetCallbacks;
};

}  // namespace FrameworkExtensions::SpriteCollection
