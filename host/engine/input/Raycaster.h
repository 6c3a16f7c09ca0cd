#pragma once

#include <vector>

#include "host/engine/Camera.h"
#include "host/engine/SceneObject.h"

namespace NkHost {

struct RaycastResult {
  Handle<SceneObject> object;
  /// Empty for UI that lies on the screen itself.
  Handle<Camera> camera;
};

/// Finds what lies under a screen point. The EventSystem asks every one that is enabled.
class Raycaster : public Component {
 public:
  /// The hits of a higher order lie on top, and within one order those of the newer raycaster.
  int sortingOrder = 0;

  /// Those that are enabled, topmost first.
  static std::vector<Handle<Raycaster>> All();

  /// Appends its hits, topmost first.
  virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const = 0;

 protected:
  void OnCreate() override;
};

}  // namespace NkHost
