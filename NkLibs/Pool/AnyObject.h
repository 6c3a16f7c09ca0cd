#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "NkLibs/Interface/IPoolable.h"

namespace NkLibs {

/// A shared object of any class, or none: how objects pass through the untyped IObjectPool.
class AnyObject {
 public:
  AnyObject() = default;
  AnyObject(std::nullptr_t) {}

  template <class T>
  AnyObject(std::shared_ptr<T> object) {
    if (!object) return;
    T& typed = *object;
    m_Type = &typeid(typed);
    m_Typed = &typed;
    m_ThrowTyped = [](void* pointer) { throw static_cast<T*>(pointer); };  // NOLINT(misc-throw-by-value-*)
    if constexpr (std::is_base_of_v<IPoolable, T>) m_Poolable = &typed;
    m_Whole = std::shared_ptr<void>(std::move(object), AddressOf(typed));
  }

  /// An object's identity: the same whichever of its polymorphic bases it is seen through.
  template <class T>
  static void* AddressOf(T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<void*>(&object);
    } else {
      return &object;
    }
  }

  /// What each pointer that shares the object's ownership shares, whatever type it sees the object as.
  std::weak_ptr<const void> Owner() const { return m_Whole; }

  explicit operator bool() const { return m_Whole != nullptr; }
  const void* Address() const { return m_Whole.get(); }

  /// The most derived type. There must be an object.
  const std::type_info& Type() const { return *m_Type; }

  /// Null when the object is not a T.
  template <class T>
  std::shared_ptr<T> As() && {
    if (!m_Whole) return nullptr;
    T* typed = *m_Type == typeid(T) ? static_cast<T*>(m_Whole.get()) : AsBase<T>();
    return typed ? std::shared_ptr<T>(std::move(m_Whole), typed) : nullptr;
  }

 private:
  template <class T>
  [[gnu::cold]] T* AsBase() const {
    if constexpr (std::is_class_v<T>) {
      if (m_Poolable) return dynamic_cast<T*>(m_Poolable);
    }
    // Without a common root class, only a catch clause can find a base of a type that it does not know.
    try {
      m_ThrowTyped(m_Typed);
    } catch (T* base) {  // NOLINT(misc-throw-by-value-*)
      return base;
    } catch (...) {
    }
    return nullptr;
  }

  std::shared_ptr<void> m_Whole;
  const std::type_info* m_Type = nullptr;
  IPoolable* m_Poolable = nullptr;
  void* m_Typed = nullptr;  // the pointer as it was given
  void (*m_ThrowTyped)(void*) = nullptr;
};

}  // namespace NkLibs
