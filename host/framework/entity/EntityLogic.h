#pragma once

#include <any>
#include <concepts>

#include "host/engine/SceneObject.h"

namespace NkHost {

/// What the game logic makes an entity do.
class EntityLogic : public Component {
 protected:
  /// Once the entity is in the scene, before its success is announced.
  virtual void OnShow(const std::any& /*userData*/) {}

 private:
  friend class EntityComponent;
};

/// Stands for a class of entity logic: it adds one to the object.
using EntityLogicType = Handle<EntityLogic> (*)(SceneObject&);

template <std::derived_from<EntityLogic> T>
Handle<EntityLogic> EntityLogicOf(SceneObject& object) {
  return object.AddComponent<T>();
}

}  // namespace NkHost
