#pragma once

#include "host/framework/entity/EntityLogic.h"

namespace NkHost {

/// Marks the scene object that EntityComponent made for an id. Destroying that object hides the entity.
class Entity final : public Component {
 public:
  explicit Entity(int id) : m_Id(id) {}

  int Id() const { return m_Id; }
  Handle<EntityLogic> Logic() const { return m_Logic; }

 private:
  friend class EntityComponent;

  int m_Id;
  Handle<EntityLogic> m_Logic;
};

}  // namespace NkHost
