#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeindex>

namespace NkHost {

/// A short-lived record that is recycled through ReferencePool.
class IReference {
 public:
  IReference() = default;
  IReference(const IReference&) = delete;
  IReference& operator=(const IReference&) = delete;
  virtual ~IReference() = default;

  /// Resets the record. Runs when it is released, never when it is taken.
  virtual void Clear() = 0;

 private:
  friend class ReferencePool;

  enum class PoolState { Foreign, InUse, Released };
  PoolState m_PoolState = PoolState::Foreign;
};

/// Recycles records by their exact type. Any thread may use it.
class ReferencePool {
 public:
  /// A released record, or a new one when there is none.
  template <std::derived_from<IReference> T>
  static std::shared_ptr<T> Acquire() {
    return std::static_pointer_cast<T>(
        Acquire(typeid(T), []() -> std::shared_ptr<IReference> { return std::make_shared<T>(); }));
  }

  /// Clears the record and keeps it. Does nothing when it is absent or has been released already.
  static void Release(std::shared_ptr<IReference> record);

  /// How many records of the type were acquired and have not been released.
  static std::size_t InUseCount(std::type_index type);

 private:
  static std::shared_ptr<IReference> Acquire(std::type_index type, std::shared_ptr<IReference> (*make)());
};

}  // namespace NkHost
