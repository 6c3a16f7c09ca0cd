#pragma once

#include <memory>
#include <string>

#include "foundation/OrderedMap.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/pool/ObjectPool.h"

namespace NkHost {

/// Keeps the object pools by name and runs their clocks. When it is destroyed they drop all their items.
class ObjectPoolComponent final : public FrameworkComponent {
 public:
  /// A name that is taken is a FrameworkError.
  std::shared_ptr<ObjectPool> CreateMultiSpawnObjectPool(const std::string& name,
                                                         ObjectPoolSettings settings);

  /// Null when there is none of that name.
  std::shared_ptr<ObjectPool> GetObjectPool(const std::string& name) const;

  /// Drops all its items, used or not, and frees the name. Does nothing when there is no such pool.
  void DestroyObjectPool(const std::string& name);

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  NkBase::OrderedMap<std::string, std::shared_ptr<ObjectPool>> m_Pools;
};

}  // namespace NkHost
