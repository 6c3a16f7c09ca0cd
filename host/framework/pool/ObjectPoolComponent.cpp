/*
 * Keeps a map from names to object pools, hands each the unscaled frame time, and shuts a pool
 * down only after it has left the map.
 */
#include "host/framework/pool/ObjectPoolComponent.h"

#include <utility>

#include "host/engine/Engine.h"
#include "host/framework/FrameworkError.h"

namespace NkHost {

std::shared_ptr<ObjectPool> ObjectPoolComponent::CreateMultiSpawnObjectPool(const std::string& name,
                                                                            ObjectPoolSettings settings) {
  if (m_Pools.Contains(name)) throw FrameworkError("There is an object pool '" + name + "' already.");
  return m_Pools.Add(name, std::make_shared<ObjectPool>(settings));
}

std::shared_ptr<ObjectPool> ObjectPoolComponent::GetObjectPool(const std::string& name) const {
  const auto* pool = m_Pools.Find(name);
  return pool ? *pool : nullptr;
}

void ObjectPoolComponent::DestroyObjectPool(const std::string& name) {
  const std::shared_ptr<ObjectPool> pool = GetObjectPool(name);
  // The name is free before Shutdown runs, so an item's release may already make a new pool under
  // it. The local pointer keeps the old pool alive until then.
  if (m_Pools.Remove(name)) pool->Shutdown();
}

// By index, as an item's release may make or destroy a pool.
void ObjectPoolComponent::OnUpdate() {
  for (std::size_t i = 0; i < m_Pools.Count(); ++i) {
    const std::shared_ptr<ObjectPool> pool = m_Pools.EntryAt(i).second;
    pool->Update(Engine::Clock().UnscaledDelta());
  }
}

void ObjectPoolComponent::OnDestroy() {
  // The map is emptied first, so a release that asks for a pool finds none.
  for (const auto& [name, pool] : std::exchange(m_Pools, {})) pool->Shutdown();
}

}  // namespace NkHost
