#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <typeindex>
#include <utility>

#include "NkLibs/Interface/IObjectPool.h"
#include "NkLibs/Interface/IPoolable.h"
#include "NkLibs/Pool/IdentityQueue.h"
#include "foundation/HashByCode.h"

namespace NkLibs {
namespace Detail {

template <class T>
concept Collection = requires(T& collection) { std::begin(collection) != std::end(collection); };

template <class T>
concept List = Collection<T> && requires(T& list) { list.push_back(std::move(list[0])); };

/// Counts from 0 for each pooled type.
std::int32_t NextPoolId(std::type_index pooled);

[[noreturn]] void ThrowWrongPool(std::type_index given, std::type_index pooled);

}  // namespace Detail

/// Holds objects for reuse and hands them out first in, first out. It tells them apart by identity alone.
///
/// An object is reset when it comes back, never when it is taken: an IPoolable by its OnPoolRecover, a
/// collection by being emptied, anything else not at all. A reset may use any pool, but not destroy its own.
template <class T>
class BasePool : public IObjectPool {
 public:
  /// The counts are not applied: a pool is empty and has no limit until Init.
  explicit BasePool(std::int32_t /*maxCnt*/ = 0, std::int32_t /*initCnt*/ = 0) {}

  /// Sets the limit, 0 for none, and makes `initCnt` more objects whatever the limit.
  void Init(std::int32_t maxCnt, std::int32_t initCnt) {
    _maxCnt = maxCnt;
    _initCnt = initCnt;
    WarmUp(initCnt);
  }

  /// Refuses a null object, one that it holds or is taking back, and any when it is full. Throws
  /// InvalidCastError for one that is not a T. When the reset throws, the object stays held.
  bool Put(AnyObject obj) override {
    if (!obj) return false;
    const std::type_info& given = obj.Type();
    std::shared_ptr<T> typed = std::move(obj).template As<T>();
    if (!typed) Detail::ThrowWrongPool(given, typeid(T));
    return FreeByType(std::move(typed));
  }

  void PutByType(std::shared_ptr<T> obj) {
    if (obj) FreeByType(std::move(obj));
  }

  /// The object held longest, or else a new one. Never one whose reset is still running, which would wipe
  /// what the taker stores in it.
  std::shared_ptr<T> GetObj() {
    const bool ready = !_freeObjects.Empty() && !FindReleasing(_freeObjects.Peek().get());
    return ready ? _freeObjects.Dequeue() : std::make_shared<T>();
  }
  using IObjectPool::GetObj;

  void ClearAll(EObjectPoolClearMode mode) override {
    if (!ShouldClearCachedObjects(mode)) return;
    while (!_freeObjects.Empty()) {
      const std::shared_ptr<T> dropped = _freeObjects.Dequeue();
      if (Releasing* releasing = FindReleasing(dropped.get())) releasing->keepAlive = dropped;
    }
    if (mode == EObjectPoolClearMode::SyncFirst) WarmUp(_initCnt);
  }

  bool ShouldClearCachedObjects(EObjectPoolClearMode mode) const {
    return mode == EObjectPoolClearMode::SyncFirst ||
           (mode == EObjectPoolClearMode::PerformanceFirst && CLEAR_IN_PERFORMANCE_FIRST);
  }

  std::int32_t CacheCnt() const { return static_cast<std::int32_t>(_freeObjects.Count()); }

  /// For the caller's statistics. The pool itself counts nothing.
  std::int32_t TotalGetCnt() const { return _totalGetCnt; }
  void SetTotalGetCnt(std::int32_t count) { _totalGetCnt = count; }
  void ResetDebugStats() {}

  /// By identity.
  bool operator==(const BasePool& other) const { return _objectId == other._objectId; }
  bool Equals(const BasePool& other) const { return *this == other; }
  std::int32_t GetHashCode() const { return _objectId; }

 protected:
  AnyObject GetAny() override { return GetObj(); }

 private:
  friend class ObjectAllocator;

  static constexpr bool IS_POOLABLE = std::derived_from<T, IPoolable>;
  static constexpr bool CLEAR_IN_PERFORMANCE_FIRST = !IS_POOLABLE && !Detail::List<T>;

  /// A return in progress. They nest, and form a list through the call stack.
  struct Releasing {
    Releasing(BasePool& owner, T* returned)
        : pool(owner), object(returned), outer(std::exchange(owner._releasingObjects, this)) {}
    ~Releasing() { pool._releasingObjects = outer; }

    BasePool& pool;
    T* object;
    Releasing* outer;
    std::shared_ptr<T> keepAlive;  // set when the pool is cleared while its reset still runs
  };

  static void Reset(T& object) {
    if constexpr (IS_POOLABLE) {
      static_cast<IPoolable&>(object).OnPoolRecover();
    } else if constexpr (Detail::Collection<T> && requires { object.clear(); }) {
      object.clear();
    } else if constexpr (Detail::Collection<T> && requires { object.Clear(); }) {
      object.Clear();
    }
  }

  Releasing* FindReleasing(const T* object) const {
    Releasing* releasing = _releasingObjects;
    while (releasing && releasing->object != object) releasing = releasing->outer;
    return releasing;
  }

  bool FreeByType(std::shared_ptr<T>&& obj) {
    T* object = obj.get();
    const bool full = _maxCnt != 0 && CacheCnt() >= _maxCnt;
    if (full || FindReleasing(object) || !CacheObject(std::move(obj))) return false;
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    // GCC 12 does not see that the destructor takes the pointer back, and warns that it dangles.
    Releasing releasing(*this, object);
#pragma GCC diagnostic pop
    Reset(*object);
    return true;
  }

  bool CacheObject(std::shared_ptr<T>&& obj) {
    const T* object = obj.get();
    return _freeObjects.Enqueue(std::move(obj), object);
  }

  void WarmUp(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) CacheObject(std::make_shared<T>());
  }

  std::int32_t _totalGetCnt = 0;
  std::int32_t _maxCnt = 0;
  std::int32_t _initCnt = 0;
  std::int32_t _objectId = Detail::NextPoolId(typeid(T));
  Releasing* _releasingObjects = nullptr;
  IdentityQueue<std::shared_ptr<T>> _freeObjects;
};

}  // namespace NkLibs

template <class T>
struct std::hash<NkLibs::BasePool<T>> : NkBase::HashByCode {};
