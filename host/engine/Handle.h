#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "foundation/Errors.h"

namespace NkHost {

/// Refers to an engine object without owning it, and knows when that object has been destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_Object(object) {
    if (object) m_Life = object->Life();
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  /// Null when the handle is empty or the object is destroyed.
  T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
  explicit operator bool() const { return Get() != nullptr; }

  /// Throws NullReferenceError where Get gives null.
  T* operator->() const {
    if (T* object = Get()) return object;
    throw NkBase::NullReferenceError("An engine object is absent or has been destroyed.");
  }
  T& operator*() const { return *operator->(); }

  /// Empty when the object is not a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// A handle to a destroyed object equals an empty one.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* m_Object = nullptr;
  std::weak_ptr<const void> m_Life;
};

}  // namespace NkHost
