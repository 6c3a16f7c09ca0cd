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
  /// Those that are enabled, topmost first: a newer one lies on top of an older.
  static std::vector<Handle<Raycaster>> All();

  /// Appends its hits, topmost first.
  virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const = 0;

 protected:
  void OnCreate() override;
};

}  // namespace NkHost
