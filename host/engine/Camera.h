#pragma once

#include "host/engine/SceneObject.h"

namespace NkHost {

/// Looks along its transform's z axis, without perspective. One pixel of the screen is one unit of that
/// transform, whose position is in the middle of the screen.
class Camera : public Component {
 public:
  /// In pixels.
  Vector2 screenSize;

  /// What is seen at the screen point.
  Ray ScreenPointToRay(Vector2 screenPoint) const {
    const Pose pose = Owner()->GetTransform()->World();
    return {pose.Apply(Vector3{screenPoint.x - screenSize.x / 2, screenPoint.y - screenSize.y / 2, 0}),
            pose.rotation * Vector3{0, 0, 1}};
  }
};

}  // namespace NkHost
