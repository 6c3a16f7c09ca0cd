#pragma once

#include "host/engine/Camera.h"
#include "host/engine/SceneObject.h"
#include "host/engine/input/InputState.h"

namespace NkHost {

/// A finger or a mouse button, as a notification of the UI event system finds it.
struct PointerEventData {
  /// A finger's is 0 or more; see MousePointerId for the mouse.
  int pointerId = 0;
  /// A finger counts as the left button.
  MouseButton button = MouseButton::Left;

  Vector2 position;
  Vector2 pressPosition;
  /// The camera through which the press hit. Empty for UI that lies on the screen itself.
  Handle<Camera> pressCamera;
  /// What is being dragged, from the beginning of the drag to its end.
  Handle<SceneObject> dragged;
};

}  // namespace NkHost
