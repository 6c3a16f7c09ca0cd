#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "NkLibs/Pool/BasePool.h"
#include "NkLibs/Pool/IdentityQueue.h"
#include "NkLibs/Pool/OwnerIndex.h"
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
    if (BasePool<T>* pool = FindPlainPool<T>(typeid(T))) [[likely]]
      return pool->GetObj();
    return AllocFromAnyPool<T>();
  }

  /// The object stays the allocator's, and goes back to its pool at the next Update.
  template <class T>
  std::shared_ptr<T> AllocTemp() {
    std::shared_ptr<T> obj = Alloc<T>();
    AddLaterObject(obj, !std::is_standard_layout_v<T>);
    return obj;
  }

  /// Offers the object to the pool of its most derived type, and says whether that took it. A temporary
  /// object is refused, whatever object owns the pointer (an alias owned by an object that holds the
  /// temporary, say), wherever the pointer has the temporary's own address: as its own type, as any of its
  /// polymorphic bases, and as a base or the first member of a standard-layout class. Seen through a class
  /// without virtual functions, so is a base or member of a temporary whose class is not standard-layout,
  /// when the pointer shares the temporary's own ownership. Any other part of a temporary (a later member of
  /// a standard-layout class, a member seen through a polymorphic type, or a part at an offset reached
  /// through an alias that another object owns) is not told from an object of its own. Through a base class
  /// without virtual functions an object's own type is out of sight, and it is offered to the pool of that
  /// base: return such an object as its own type or through a polymorphic base. Moving the pointer in saves
  /// two atomic operations.
  ///
  /// It takes constant time, a hash look-up of the object's address among the temporaries out, unless the
  /// object is seen through a class without virtual functions, where a temporary may lie at an offset, and a
  /// pointer other than the caller's also holds it. It is then looked up by its owner too, in time
  /// logarithmic in their number (each of those whose class is not standard-layout is indexed once, at the
  /// first such look-up after it was taken).
  template <class T>
  bool Release(const std::shared_ptr<T>& obj) {
    return Offer(std::shared_ptr<T>(obj), 2);  // the caller's and this copy
  }
  /// Either way the pointer moved in is empty afterwards.
  template <class T>
  bool Release(std::shared_ptr<T>&& given) {
    return Offer(std::move(given), 1);
  }
  bool Release(std::nullptr_t) { return false; }

  /// Returns the temporary objects in the order they were taken. Those that a reset takes meanwhile wait for
  /// the next call, as do the rest when a reset throws.
  void Update(std::int32_t dt);

  /// Unless the mode is None, returns the temporary objects and then clears the pools in registry order.
  void ClearAll(EObjectPoolClearMode mode);

 private:
  /// Where in the registry a type was last found, and the pool it had. Its owner may change the registry at
  /// any time, so each use checks both. The pool is taken from here, so that its use need not wait for the
  /// check.
  struct Hint {
    std::size_t position = 0;
    IObjectPool* pool = nullptr;
  };

  struct LaterObject {
    AnyObject obj;
    bool mayHaveBasesAtOffsets = false;
  };

  static constexpr int HINT_BITS = 8;
  static constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;  // Fibonacci hashing

  /// `callersPointers`: how many of the pointers that hold the object are the caller's or this call's.
  template <class T>
  bool Offer(std::shared_ptr<T> obj, long callersPointers) {
    if (!obj || IsLaterObject(obj, callersPointers)) return false;
    if constexpr (std::default_initializable<T>) {
      // The pool is found by the static type, so that the search need not wait for the object.
      BasePool<T>* pool = FindPlainPool<T>(typeid(T));
      if (pool && &typeid(*obj) == &typeid(T)) [[likely]]
        return pool->FreeByType(std::move(obj));
    }
    return ReleaseToAnyPool(std::move(obj));
  }

  /// The usual case, in which an object can come and go without having its type erased.
  template <class T>
  static bool IsPlainPoolOf(const IObjectPool& pool) {
    return &typeid(pool) == &typeid(BasePool<T>);
  }

  /// The type's pool when it is plain and its hint is current, else null.
  template <class T>
  BasePool<T>* FindPlainPool(const std::type_info& type) {
    const Hint& hint = HintFor(type);
    if (!IsCurrent(hint, type) || !hint.pool || !IsPlainPoolOf<T>(*hint.pool)) return nullptr;
    return static_cast<BasePool<T>*>(hint.pool);
  }

  template <class T>
  [[gnu::noinline]] std::shared_ptr<T> AllocFromAnyPool() {
    IObjectPool& pool = EnsureObjectPool<T>();
    return IsPlainPoolOf<T>(pool) ? static_cast<BasePool<T>&>(pool).GetObj() : pool.GetObj<T>();
  }

  /// T's pool, which the registry is given when it has none.
  template <class T>
  IObjectPool& EnsureObjectPool() {
    IObjectPool* pool = GetObjectPool(typeid(T));
    return pool ? *pool : AddObjectPool(typeid(T), std::make_shared<BasePool<T>>());
  }

  bool ReleaseToAnyPool(AnyObject obj);

  /// A temporary is listed by its own address, which is also that of every polymorphic type it is seen
  /// through, and of every base and the first member of a standard-layout class. The address is looked up
  /// whatever the pointer's count, which is its owner's: an alias that another object owns may reach a
  /// temporary. Only another class may have a base at an offset, where just the owner tells: the owners of
  /// the temporaries of such classes are indexed. The list holds each temporary, so an owner that the
  /// caller's pointers alone hold is none of theirs.
  template <class T>
  bool IsLaterObject(const std::shared_ptr<T>& obj, long callersPointers) {
    if (_laterObjects.Empty()) return false;
    if (_laterObjects.Contains(AnyObject::AddressOf(*obj))) return true;
    if constexpr (std::is_polymorphic_v<T>) return false;
    if (obj.use_count() == callersPointers) return false;
    IndexLaterOwners();
    return _laterOwners.SharesOwnerWith(obj);
  }

  IObjectPool* GetObjectPool(const std::type_info& type) {
    const Hint& hint = HintFor(type);
    return IsCurrent(hint, type) ? hint.pool : LookUpObjectPool(type);
  }

  Hint& HintFor(const std::type_info& type) {
    // By the type's address, which costs less than hashing its name. A type with two merely has two hints.
    const std::uint64_t hash = reinterpret_cast<std::uintptr_t>(&type) * GOLDEN_RATIO;
    return _hints[hash >> (64 - HINT_BITS)];
  }

  bool IsCurrent(const Hint& hint, const std::type_info& type) const {
    if (!_dictPool || hint.position >= _dictPool->Count()) return false;
    const auto& [key, pool] = _dictPool->begin()[static_cast<std::ptrdiff_t>(hint.position)];
    return key == type && pool.get() == hint.pool;
  }

  IObjectPool* LookUpObjectPool(const std::type_info& type);
  IObjectPool& AddObjectPool(const std::type_info& type, std::shared_ptr<IObjectPool> pool);
  void AddLaterObject(AnyObject obj, bool mayHaveBasesAtOffsets);
  /// Indexes the owners that AddLaterObject has listed since the last call. Most ticks look none up, so an
  /// owner is indexed only once a look-up needs it.
  void IndexLaterOwners();
  void ReleaseLaterObjects();

  std::shared_ptr<PoolDictionary> _dictPool;
  std::array<Hint, std::size_t{1} << HINT_BITS> _hints{};
  IdentityQueue<LaterObject> _laterObjects;
  // The owners of those of _laterObjects that may have bases at offsets: the oldest in the index, and those
  // listed since it was last brought up to date in the queue, oldest first.
  OwnerIndex _laterOwners;
  NkBase::Queue<std::weak_ptr<const void>> _laterOwnersToIndex;
};

}  // namespace NkLibs
