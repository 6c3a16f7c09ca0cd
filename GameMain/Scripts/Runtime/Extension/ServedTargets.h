#pragma once

#include <list>
#include <memory>
#include <utility>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/framework/pool/ObjectPool.h"

namespace FrameworkExtensions {

/// A target that was given something from a pool, and so is one user of that item; or one that was given an
/// item that no pool holds, and so is its only user.
template <class Target>
class ServedTarget {
 public:
  ServedTarget(std::shared_ptr<Target> target, NkHost::ObjectPool::Item item, bool pooled = true)
      : m_Target(std::move(target)), m_Item(std::move(item)), m_Pooled(pooled) {}

 protected:
  template <class>
  friend class ServedTargets;

  std::shared_ptr<Target> m_Target;
  NkHost::ObjectPool::Item m_Item;
  bool m_Pooled;
};

/// ServedTarget entries in the order they were served, and the scan that releases them.
template <class Entry>
class ServedTargets {
 public:
  void Add(Entry entry) { m_Entries.push_back(std::move(entry)); }

  /// For every frame. Each time the interval has passed, in unscaled seconds, the targets that answer
  /// IsCanRelease give up their item and go back to the reference pool. An item that no pool holds goes with
  /// its target.
  void Update(NkHost::ObjectPool& pool, float interval) {
    m_CheckCanReleaseTime += NkHost::Engine::Clock().UnscaledDeltaTime();
    if (m_CheckCanReleaseTime < interval) return;
    m_CheckCanReleaseTime = 0;
    for (auto next = m_Entries.begin(); next != m_Entries.end();) {
      const auto entry = next++;
      if (!entry->m_Target->IsCanRelease()) continue;
      const Entry released = std::move(*entry);
      m_Entries.erase(entry);
      if (released.m_Pooled) {
        pool.Unspawn(released.m_Item);
      } else {
        released.m_Item->Release(false);
        NkHost::ReferencePool::Release(released.m_Item);
      }
      NkHost::ReferencePool::Release(released.m_Target);
    }
  }

  /// For when the component that serves goes, along with its pool, whose shutdown releases the pooled items:
  /// releases the items that no pool holds, which would otherwise outlive it.
  void ReleaseUnpooled() {
    for (const Entry& entry : m_Entries) {
      if (!entry.m_Pooled) NkHost::EngineLog::Guard([&] { entry.m_Item->Release(true); });
    }
  }

 private:
  std::list<Entry> m_Entries;
  float m_CheckCanReleaseTime = 0;
};

}  // namespace FrameworkExtensions
