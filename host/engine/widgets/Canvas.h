#pragma once

#include "host/engine/input/Raycaster.h"

namespace NkHost {

/// The root of a tree of UI elements. A child lies on top of its parent and of its earlier siblings. A canvas
/// further down the tree is a raycaster of its own.
class Canvas final : public Raycaster {
 public:
  /// Without one the elements lie on the screen itself, and their world positions are screen points.
  Handle<Camera> camera;

  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const override;

 private:
  void RaycastTree(const Handle<Transform>& root, Vector2 screenPoint,
                   std::vector<RaycastResult>& results) const;
};

}  // namespace NkHost
