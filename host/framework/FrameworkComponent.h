#pragma once

#include <concepts>
#include <typeindex>

#include "host/engine/Component.h"

namespace NkHost {

/// A service of the game framework: a component of which the scene has one, found by its type.
class FrameworkComponent : public Component {
 public:
  /// The scene's component of exactly that type, if any.
  static Handle<FrameworkComponent> Find(std::type_index type);

  template <std::derived_from<FrameworkComponent> T>
  static Handle<T> Find() {
    return Find(typeid(T)).template As<T>();
  }

 protected:
  /// Registers the component, so an override calls this first. A second one of a type is logged, and not
  /// registered.
  void OnCreate() override;
};

}  // namespace NkHost
