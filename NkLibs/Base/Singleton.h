#pragma once

#include <typeinfo>

#include "NkLibs/Base/SingletonSlot.h"

namespace NkLibs {

/// Derive T from this for one T per process, made on first use.
///
/// An instance is never destroyed, not even by Release, so a reference to it never dangles. Any thread may
/// ask for the instance; whether it may then use it is T's business.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

  /// A new instance is stored before its Init runs: Init may use Instance, and an error it raises leaves the
  /// instance in place. Other threads wait until Init has ended.
  static T& Instance() {
    const auto make = []() -> void* { return new T(); };
    const auto init = [](void* made) { static_cast<Singleton*>(static_cast<T*>(made))->Init(); };
    return *static_cast<T*>(Slot().Get(make, init));
  }
  static T& I() { return Instance(); }

  /// Whether there is an instance. Never makes one.
  static bool IsValid() { return Slot().IsFilled(); }

  /// For the owner to switch the object on.
  virtual void Active() {}

  /// Forgets the instance, so that the next use makes a new one.
  virtual void Release() { Slot().Forget(); }

 protected:
  Singleton() = default;

  virtual void Init() {}

 private:
  static SingletonSlot& Slot() {
    static SingletonSlot& slot = SingletonSlot::Of(typeid(T));
    return slot;
  }
};

}  // namespace NkLibs
