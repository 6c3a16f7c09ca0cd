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
    _type = &typeid(typed);
    _typed = &typed;
    _throwTyped = [](void* pointer) { throw static_cast<T*>(pointer); };  // NOLINT(misc-throw-by-value-*)
    if constexpr (std::is_base_of_v<IPoolable, T>) _poolable = &typed;
    _whole = std::shared_ptr<void>(std::move(object), AddressOf(typed));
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

  explicit operator bool() const { return _whole != nullptr; }
  const void* Address() const { return _whole.get(); }

  /// The most derived type. There must be an object.
  const std::type_info& Type() const { return *_type; }

  /// Null when the object is not a T.
  template <class T>
  std::shared_ptr<T> As() && {
    if (!_whole) return nullptr;
    T* typed = *_type == typeid(T) ? static_cast<T*>(_whole.get()) : AsBase<T>();
    return typed ? std::shared_ptr<T>(std::move(_whole), typed) : nullptr;
  }

 private:
  template <class T>
  [[gnu::cold]] T* AsBase() const {
    if constexpr (std::is_class_v<T>) {
      if (_poolable) return dynamic_cast<T*>(_poolable);
    }
    // Without a common root class, only a catch clause can find a base of a type that it does not know.
    try {
      _throwTyped(_typed);
    } catch (T* base) {  // NOLINT(misc-throw-by-value-*)
      return base;
    } catch (...) {
    }
    return nullptr;
  }

  std::shared_ptr<void> _whole;
  const std::type_info* _type = nullptr;
  IPoolable* _poolable = nullptr;
  void* _typed = nullptr;  // the pointer as it was given
  void (*_throwTyped)(void*) = nullptr;
};

}  // namespace NkLibs
