/*
 * Turns pointer changes into handler notifications by way of one Pointer record per finger or
 * mouse button. OnUpdate replays the frame's changes in order: Move comes first, then Press fixes
 * the press and drag targets from one raycast, or Release ends them through EndPress. Cancelled
 * and stale pointers end through Abandon instead. Handlers run in the middle of these steps and
 * may destroy objects or change the selection, so targets are kept as handles that are tested
 * again before use.
 */
#include "host/engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/engine/input/PointerHandlers.h"

namespace NkHost {
namespace {

// Disabling this one does not bring an earlier one back: the others stay silent until one of them
// is enabled anew.
Handle<EventSystem> s_Current;

template <class Handler>
Handler* AsHandler(const Handle<Component>& component) {
  // The handler interfaces are unrelated to Component, hence the dynamic_cast. Enabled() is read
  // just before each call, so a component that an earlier handler has disabled is passed over.
  return component && component->Enabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

template <class Handler, class... Args>
void Notify(const Handle<SceneObject>& object, void (Handler::*notification)(const Args&...),
            const Args&... args) {
  if (!object) return;
  for (const Handle<Component>& component : object->Components()) {
    if (auto* handler = AsHandler<Handler>(component)) {
      // Guarded one by one, so that an exception in one component does not keep the rest from
      // hearing.
      EngineLog::Guard([&] { (handler->*notification)(args...); });
    }
  }
}

/// The object and its ancestors, nearest first.
std::vector<Handle<SceneObject>> Lineage(const Handle<SceneObject>& object) {
  std::vector<Handle<SceneObject>> lineage;
  // An empty object gives an empty lineage, which is how SetHovered with nullptr leaves
  // everything.
  for (auto at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
    lineage.push_back(at->Owner());
  }
  return lineage;
}

/// The object, or else its nearest ancestor, that has such a handler.
template <class Handler>
Handle<SceneObject> NearestWith(const Handle<SceneObject>& object) {
  for (const Handle<SceneObject>& candidate : Lineage(object)) {
    // A disabled handler does not count, so the search goes on past it to an ancestor.
    if (std::ranges::any_of(candidate->Components(), &AsHandler<Handler>)) return candidate;
  }
  return nullptr;
}

}  // namespace

Handle<EventSystem> EventSystem::Current() { return s_Current && s_Current->Enabled() ? s_Current : nullptr; }

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& pointer) const {
  std::vector<RaycastResult> results;
  for (const Handle<Raycaster>& raycaster : Raycaster::All()) raycaster->Raycast(pointer.position, results);
  return results;
}

void EventSystem::SetSelected(const Handle<SceneObject>& object) {
  if (object == m_Selected) return;
  // The selection changes before OnDeselect, whose handler may select something else. If A is
  // selected, B is asked for and A's handler picks C, then m_Selected is C and B must not get
  // OnSelect.
  Notify(std::exchange(m_Selected, object), &ISelectHandler::OnDeselect);
  if (object == m_Selected) Notify(object, &ISelectHandler::OnSelect);
}

void EventSystem::OnEnable() { s_Current = this; }

void EventSystem::OnUpdate() {
  if (s_Current != this) return;
  const std::int64_t frame = Engine::Clock().FrameCount();
  // With a last frame of 41, frame 42 carries on, as 41 is 42 - 1. Frame 45 does not, so the old
  // pointers are ended before this frame's changes are applied.
  if (std::exchange(m_LastFrame, frame) != frame - 1) ForgetPointers();
  Notify(m_Selected, &ISelectHandler::OnUpdateSelected);
  for (const PointerChange& change : Engine::Input().Changes()) {
    if (change.phase == PointerPhase::Cancel) {
      Forget(change.pointerId);
    } else if (change.pointerId < 0) {
      ApplyToMouse(change);
    } else {
      ApplyToFinger(change);
    }
  }
  // Objects move under a pointer that rests, too.
  for (auto& [id, pointer] : m_Pointers) Hover(pointer);
}

// A release may have gone unseen, and the next press under that id would count as a move of the old one.
void EventSystem::ForgetPointers() {
  for (auto& [id, pointer] : std::exchange(m_Pointers, {})) Abandon(pointer);
}

void EventSystem::Forget(int pointerId) {
  // An id without a record gives an empty node, and nothing is notified.
  if (auto taken = m_Pointers.extract(pointerId)) Abandon(taken.mapped());
}

void EventSystem::Abandon(Pointer& pointer) {
  // With nothing under the pointer EndPress can find neither a click nor a drop target, but
  // OnPointerUp and OnEndDrag still go out.
  EndPress(pointer, nullptr);
  SetHovered(pointer, nullptr);
}

void EventSystem::ApplyToMouse(const PointerChange& change) {
  // A mouse change may come under any button's id, so its position goes to all three records.
  // Otherwise a drag with the right button would miss moves reported under the left one.
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    Move(PointerOf(MousePointerId(button)), change.position);
  }
  if (change.phase == PointerPhase::Down) Press(PointerOf(change.pointerId));
  if (change.phase == PointerPhase::Up) Release(PointerOf(change.pointerId));
}

void EventSystem::ApplyToFinger(const PointerChange& change) {
  // The rest of a gesture whose record was forgotten is ignored until that finger comes down
  // again.
  if (change.phase != PointerPhase::Down && !m_Pointers.contains(change.pointerId)) return;
  Pointer& finger = PointerOf(change.pointerId);
  Move(finger, change.position);
  if (change.phase == PointerPhase::Down) Press(finger);
  if (change.phase == PointerPhase::Up) {
    Release(finger);
    SetHovered(finger, nullptr);
    // Comes last because finger refers into the map.
    m_Pointers.erase(change.pointerId);
  }
}

EventSystem::Pointer& EventSystem::PointerOf(int pointerId) {
  Pointer& pointer = m_Pointers[pointerId];
  pointer.data.pointerId = pointerId;
  // For id -2 this is -1 - (-2) = 1, the right button. Fingers keep the default, Left.
  if (pointerId < 0) pointer.data.button = static_cast<MouseButton>(MousePointerId() - pointerId);
  return pointer;
}

RaycastResult EventSystem::Topmost(const Pointer& pointer) const {
  const std::vector<RaycastResult> results = RaycastAll(pointer.data);
  return results.empty() ? RaycastResult() : results.front();
}

// The mouse enters and leaves once, not per button.
void EventSystem::Hover(Pointer& pointer) {
  // Fingers pass this test too, as their button is Left.
  if (pointer.data.button == MouseButton::Left) SetHovered(pointer, Topmost(pointer).object);
}

void EventSystem::SetHovered(Pointer& pointer, const Handle<SceneObject>& object) {
  // Only the difference between the two lineages is notified. Going from A to its sibling B under
  // P turns {A, P} into {B, P}: A hears the exit, B the enter and P nothing.
  const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, Lineage(object));
  for (const Handle<SceneObject>& left : before) {
    if (std::ranges::count(pointer.hovered, left) == 0) {
      Notify(left, &IHoverHandler::OnPointerExit, pointer.data);
    }
  }
  for (const Handle<SceneObject>& entered : pointer.hovered) {
    if (std::ranges::count(before, entered) == 0) {
      Notify(entered, &IHoverHandler::OnPointerEnter, pointer.data);
    }
  }
}

void EventSystem::Press(Pointer& pointer) {
  // A second Down without an end in between keeps the first one's targets.
  if (std::exchange(pointer.held, true)) return;
  const RaycastResult hit = Topmost(pointer);
  pointer.data.pressPosition = pointer.data.position;
  pointer.data.pressCamera = hit.camera;
  pointer.pressTarget = NearestWith<IPressHandler>(hit.object);
  pointer.dragTarget = NearestWith<IDragHandler>(hit.object);
  // This only deselects; selecting is left to a handler. It must precede OnPointerDown, in which
  // CanvasButton selects itself, or that new selection could be undone at once.
  if (NearestWith<ISelectHandler>(hit.object) != m_Selected) SetSelected(nullptr);
  Notify(pointer.pressTarget, &IPressHandler::OnPointerDown, pointer.data);
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
  PointerEventData& data = pointer.data;
  const bool moved = std::exchange(data.position, position) != position;
  Hover(pointer);
  // dragTarget is set by Press and cleared by EndPress, so this also turns away pointers that are
  // not held.
  if (!moved || !pointer.dragTarget) return;

  if (!data.dragged) {
    const Vector2 way = position - data.pressPosition;
    // Measured from the press, not from the last move. After a press at (100, 100), (104, 103) is
    // 5 pixels away and waits, while (106, 108) is exactly 10 and begins the drag.
    if (std::hypot(way.x, way.y) < DRAG_THRESHOLD) return;
    data.dragged = pointer.dragTarget;
    Notify(pointer.dragTarget, &IDragHandler::OnBeginDrag, data);
    // Scrolling a list does not click the button that the finger came down on.
    if (pointer.pressTarget != pointer.dragTarget) {
      Notify(std::exchange(pointer.pressTarget, nullptr), &IPressHandler::OnPointerUp, data);
    }
  }
  Notify(pointer.dragTarget, &IDragHandler::OnDrag, data);
}

// What lies under the pointer is settled before OnPointerUp, whose handler may move or destroy
// objects.
void EventSystem::Release(Pointer& pointer) { EndPress(pointer, Topmost(pointer).object); }

void EventSystem::EndPress(Pointer& pointer, const Handle<SceneObject>& under) {
  if (!std::exchange(pointer.held, false)) return;
  const Handle<SceneObject> pressed = std::exchange(pointer.pressTarget, nullptr);
  PointerEventData& data = pointer.data;

  Notify(pressed, &IPressHandler::OnPointerUp, data);
  // If one object took both press and drag and the pointer is still over it, it gets a click and
  // no drop is reported. When the drag belonged to another object, Move has already emptied
  // pressTarget, so the drop branch is reached.
  if (pressed && pressed == NearestWith<IPressHandler>(under)) {
    Notify(pressed, &IPressHandler::OnPointerClick, data);
  } else if (data.dragged) {
    Notify(NearestWith<IDropHandler>(under), &IDropHandler::OnDrop, data);
  }
  Notify(data.dragged, &IDragHandler::OnEndDrag, data);
  data.dragged = pointer.dragTarget = nullptr;
}

}  // namespace NkHost
