#pragma once

#include <string_view>
#include <vector>

#include "host/engine/Component.h"
#include "host/engine/Geometry.h"

namespace NkHost {

/// A scene object's place in the hierarchy and in space.
class Transform : public Component {
 public:
  /// Relative to the parent.
  Pose local;

  Pose World() const;

  Handle<Transform> Parent() const { return m_Parent; }
  /// An empty parent makes it a root. Throws std::invalid_argument for itself or one of its descendants.
  void SetParent(const Handle<Transform>& parent, bool worldPositionStays);

  /// A copy, in the order they were attached.
  std::vector<Handle<Transform>> Children() const { return m_Children; }
  /// The first direct child whose scene object has that name, if any.
  Handle<Transform> Find(std::string_view name) const;

 private:
  void OnDestroy() override;

  Handle<Transform> m_Parent;
  std::vector<Handle<Transform>> m_Children;
};

}  // namespace NkHost
