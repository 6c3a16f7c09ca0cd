/*
 * Keeps the hierarchy in two places that must agree, a child's m_Parent and its parent's
 * m_Children, and SetParent changes both together.
 */
#include "host/engine/Transform.h"

#include <stdexcept>

#include "host/engine/SceneObject.h"

namespace NkHost {

Pose Transform::World() const { return m_Parent ? m_Parent->World().Apply(local) : local; }

void Transform::SetParent(const Handle<Transform>& parent, bool worldPositionStays) {
  // The walk starts at the new parent itself, so it catches this transform as well as its
  // descendants, and it ends before anything has changed.
  for (const Transform* above = parent.Get(); above; above = above->m_Parent.Get()) {
    if (above == this) throw std::invalid_argument("A transform cannot be put below itself.");
  }
  // Has to run while m_Parent is still the old one, since World() climbs through it.
  if (worldPositionStays) local = parent ? parent->World().Unapply(World()) : World();
  if (m_Parent) std::erase(m_Parent->m_Children, this);
  m_Parent = parent;
  if (m_Parent) m_Parent->m_Children.emplace_back(this);
}

Handle<Transform> Transform::Find(std::string_view name) const {
  for (const Handle<Transform>& child : m_Children) {
    if (child->Owner()->Name() == name) return child;
  }
  return nullptr;
}

void Transform::OnDestroy() { SetParent(nullptr, false); }

}  // namespace NkHost
