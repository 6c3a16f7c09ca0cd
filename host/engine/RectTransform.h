#pragma once

#include <optional>

#include "host/engine/Transform.h"

namespace NkHost {

class Camera;

/// The transform of a UI element: a rectangle in its own x-y plane, centred on its position.
class RectTransform final : public Transform {
 public:
  Vector2 size{100, 100};

  /// The world point of the rectangle's plane that is seen at the screen point; nothing when the plane is
  /// seen edge on. Without a camera, the world's x and y are the screen's.
  std::optional<Vector3> ProjectScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera) const;

  /// Whether that point lies in the rectangle. One that is scaled to nothing contains no point.
  bool ContainsScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera) const;
};

}  // namespace NkHost
