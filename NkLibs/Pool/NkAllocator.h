#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "NkLibs/Pool/ObjectAllocator.h"

namespace NkLibs {

/// The process's ObjectAllocator, which has the contracts. Game logic calls Init before anything allocates,
/// and Update once a tick. Main thread only.
class NkAllocator {
 public:
  static void Init(std::shared_ptr<PoolDictionary> pools) {
    Allocator().InitPoolDictionary(std::move(pools));
  }
  static void Update(std::int32_t dt) { Allocator().Update(dt); }
  static void ClearAll(EObjectPoolClearMode mode) { Allocator().ClearAll(mode); }

  template <class T>
  static std::shared_ptr<T> Alloc() {
    return Allocator().Alloc<T>();
  }

  template <class T>
  static std::shared_ptr<T> AllocTemp() {
    return Allocator().AllocTemp<T>();
  }

  template <class T>
  static void Release(const std::shared_ptr<T>& o) {
    Allocator().Release(o);
  }
  template <class T>
  static void Release(std::shared_ptr<T>&& o) {
    Allocator().Release(std::move(o));
  }
  static void Release(std::nullptr_t) {}

 private:
  // Inline, as a call into the library here took a seventh of a warm take and return.
  static ObjectAllocator& Allocator() {
    ObjectAllocator* allocator = s_Allocator.load(std::memory_order_acquire);
    return allocator ? *allocator : MakeAllocator();
  }
  static ObjectAllocator& MakeAllocator();

  static std::atomic<ObjectAllocator*> s_Allocator;
};

}  // namespace NkLibs
