#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/engine/input/PointerEventData.h"
#include "host/engine/input/Raycaster.h"

namespace NkHost {

/// Turns each frame's mouse and touch input into the notifications of PointerHandlers.h. A handler may
/// change or destroy any object; what one lets escape is logged.
///
/// When it resumes after frames in which it did not run, it first ends the presses and drags that were under
/// way, without a click or a drop. A cancelled pointer ends the same way.
class EventSystem final : public Component {
 public:
  /// How many pixels a held pointer must move to begin a drag.
  static constexpr float DRAG_THRESHOLD = 10;

  /// The one that was enabled last, unless it has been disabled or destroyed since. No other one notifies.
  static Handle<EventSystem> Current();

  /// What all raycasters find under the pointer's position, topmost first.
  std::vector<RaycastResult> RaycastAll(const PointerEventData& pointer) const;

  /// A press anywhere but on the selected object deselects it.
  Handle<SceneObject> Selected() const { return m_Selected; }
  void SetSelected(const Handle<SceneObject>& object);

 private:
  struct Pointer {
    PointerEventData data;
    bool held = false;
    Handle<SceneObject> pressTarget, dragTarget;
    std::vector<Handle<SceneObject>> hovered;  // the object under it, then that one's ancestors
  };

  void OnEnable() override;
  void OnUpdate() override;

  void ForgetPointers();
  void Forget(int pointerId);
  void Abandon(Pointer& pointer);
  void ApplyToMouse(const PointerChange& change);
  void ApplyToFinger(const PointerChange& change);
  Pointer& PointerOf(int pointerId);
  RaycastResult Topmost(const Pointer& pointer) const;

  void Hover(Pointer& pointer);
  void SetHovered(Pointer& pointer, const Handle<SceneObject>& object);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer, Vector2 position);
  void Release(Pointer& pointer);
  void EndPress(Pointer& pointer, const Handle<SceneObject>& under);

  std::map<int, Pointer> m_Pointers;  // the fingers that are down, and the mouse once it has been seen
  Handle<SceneObject> m_Selected;
  std::int64_t m_LastFrame = 0;  // in which it ran
};

}  // namespace NkHost
