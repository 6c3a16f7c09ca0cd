#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "NkLibs/Pool/BasePool.h"
#include "NkLibs/Pool/IdentitySet.h"
#include "NkLibs/Pool/TypeKey.h"
#include "foundation/OrderedMap.h"
#include "foundation/Queue.h"

namespace NkLibs {

/// The pool of each type: `pools.Add(typeid(Bullet), bulletPool)`.
using PoolDictionary = NkBase::OrderedMap<TypeKey, std::shared_ptr<IObjectPool>>;

/// Takes objects from the pool of their type and returns them there. Until it has a registry, taking or
/// returning an object is a NullReferenceError.
class ObjectAllocator final {
 public:
  /// The registry is shared with the caller, not copied. Temporary objects that are out stay listed.
  void InitPoolDictionary(std::shared_ptr<PoolDictionary> pools) { _dictPool = std::move(pools); }

  /// The object is the caller's until it is released. A type without an entry gets a pool without a limit;
  /// an entry without a pool is a NullReferenceError.
  template <class T>
  std::shared_ptr<T> Alloc() {
    IObjectPool& pool = EnsureObjectPool<T>();
    return IsPlainPoolOf<T>(pool) ? static_cast<BasePool<T>&>(pool).GetObj() : pool.GetObj<T>();
  }

  /// The object stays the allocator's, and goes back to its pool at the next Update.
  template <class T>
  std::shared_ptr<T> AllocTemp() {
    std::shared_ptr<T> obj = Alloc<T>();
    AddLaterObject(obj);
    return obj;
  }

  /// Offers the object to the pool of its most derived type, and says whether that took it. A temporary
  /// object is refused, whatever type it is seen as. Through a base class without virtual functions an
  /// object's own type is out of sight, and it is offered to the pool of that base: return such an object as
  /// its own type or through a polymorphic base. Moving the pointer in saves two atomic operations.
  template <class T>
  bool Release(std::shared_ptr<T> obj) {
    if (!obj || IsLaterObject(obj)) return false;
    IObjectPool* pool = GetObjectPool(TypeKey::Of(*obj));
    if (!pool) return false;
    if constexpr (std::default_initializable<T>) {
      if (IsPlainPoolOf<T>(*pool)) return static_cast<BasePool<T>*>(pool)->FreeByType(std::move(obj));
    }
    return pool->Put(std::move(obj));
  }
  bool Release(std::nullptr_t) { return false; }

  /// Returns the temporary objects in the order they were taken. Those that a reset takes meanwhile wait for
  /// the next call, as do the rest when a reset throws.
  void Update(std::int32_t dt);

  /// Unless the mode is None, returns the temporary objects and then clears the pools in registry order.
  void ClearAll(EObjectPoolClearMode mode);

 private:
  /// The usual case, in which an object can come and go without having its type erased.
  template <class T>
  static bool IsPlainPoolOf(const IObjectPool& pool) {
    return &typeid(pool) == &typeid(BasePool<T>);
  }

  /// Through a polymorphic type an object's own address tells it at once. Through any other, only its owner
  /// does, and each temporary is compared with it.
  template <class T>
  bool IsLaterObject(const std::shared_ptr<T>& obj) const {
    if (_laterObjects.Empty()) return false;
    if constexpr (std::is_polymorphic_v<T>) {
      return _laterSet.Contains(AnyObject::AddressOf(*obj));
    } else {
      return _laterObjects.Any([&](const AnyObject& later) { return later.SharesOwnerWith(obj); });
    }
  }

  template <class T>
  IObjectPool& EnsureObjectPool() {
    IObjectPool* pool = GetObjectPool(TypeKey::Of<T>());
    return pool ? *pool : AddObjectPool(typeid(T), std::make_shared<BasePool<T>>());
  }

  IObjectPool* GetObjectPool(const TypeKey& type) {
    if (const std::size_t hint = HintFor(type); _dictPool && hint < _dictPool->Count()) [[likely]] {
      const auto& [key, pool] = _dictPool->EntryAt(hint);
      if (key == type) [[likely]]
        return pool.get();
    }
    return LookUpObjectPool(type);
  }

  std::size_t& HintFor(const TypeKey& type) { return _hints[type.GetHashCode() % _hints.size()]; }
  IObjectPool* LookUpObjectPool(const TypeKey& type);
  IObjectPool& AddObjectPool(const TypeKey& type, std::shared_ptr<IObjectPool> pool);
  void AddLaterObject(AnyObject obj);
  void ReleaseLaterObjects();

  std::shared_ptr<PoolDictionary> _dictPool;
  // Where in the registry a type was last found. Its owner may change it at any time, so each use checks.
  std::array<std::size_t, 256> _hints{};
  NkBase::Queue<AnyObject> _laterObjects;
  IdentitySet _laterSet;  // the same objects as _laterObjects
};

}  // namespace NkLibs
