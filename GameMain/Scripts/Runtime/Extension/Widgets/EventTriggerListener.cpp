/*
 * Finds or adds an object's listener, holds back clicks made with several fingers, and lets go of
 * the callbacks when it is destroyed.
 */
#include "GameMain/Scripts/Runtime/Extension/Widgets/EventTriggerListener.h"

#include "host/engine/Engine.h"
#include "host/framework/Log.h"

namespace NkGame {

using namespace NkHost;

Handle<EventTriggerListener> EventTriggerListener::Get(const Handle<SceneObject>& go, float /*time*/,
                                                       bool /*play_ani*/, float /*scale*/) {
  if (go) return go->GetOrAddComponent<EventTriggerListener>();
  Log::Warning("EventTriggerListener.Get: the object is null.");
  return nullptr;
}

void EventTriggerListener::OnDestroy() {
  // Releases what the callbacks captured; a notification that still comes finds them unset and is
  // skipped.
  OnClick = OnSelectEvent = OnUpdateSelect = nullptr;
  OnDown = OnUp = OnEnter = OnExit = nullptr;
  OnDragBegin = OnDragEvent = OnDragEnd = OnDropEvent = nullptr;
}

void EventTriggerListener::OnPointerClick(const Pointer&) {
  // Zero touches pass too, or a click made with a mouse would be lost.
  if (Engine::Input().Touches().size() <= 1) Forward(OnClick);
}

}  // namespace NkGame
