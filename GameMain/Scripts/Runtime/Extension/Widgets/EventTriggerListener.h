#pragma once

#include "host/engine/widgets/EventTrigger.h"

namespace NkGame {

/// Hands the event system's notifications for one object to plain callbacks, in place of the trigger's
/// entries. A callback that is not set is skipped.
class EventTriggerListener final : public NkHost::EventTrigger {
 public:
  using VoidDelegate = NkBase::Action<NkHost::Handle<NkHost::SceneObject>>;
  using EventDelegate = NkBase::Action<NkHost::Handle<NkHost::SceneObject>, NkHost::PointerEventData>;

  /// The object's listener, which is added when it has none. An absent object is a warning and gives none.
  /// The other arguments are ignored.
  static NkHost::Handle<EventTriggerListener> Get(const NkHost::Handle<NkHost::SceneObject>& go,
                                                  float time = 0, bool play_ani = false, float scale = 1);

  /// Skipped while more than one finger is on the screen.
  VoidDelegate OnClick;
  VoidDelegate OnSelectEvent, OnUpdateSelect;
  EventDelegate OnDown, OnUp, OnEnter, OnExit;
  EventDelegate OnDragBegin, OnDragEvent, OnDragEnd, OnDropEvent;

 private:
  using Pointer = NkHost::PointerEventData;

  void OnDestroy() override;

  void OnPointerClick(const Pointer& pointer) override;
  void OnPointerDown(const Pointer& pointer) override { Forward(OnDown, pointer); }
  void OnPointerUp(const Pointer& pointer) override { Forward(OnUp, pointer); }
  void OnPointerEnter(const Pointer& pointer) override { Forward(OnEnter, pointer); }
  void OnPointerExit(const Pointer& pointer) override { Forward(OnExit, pointer); }
  void OnBeginDrag(const Pointer& pointer) override { Forward(OnDragBegin, pointer); }
  void OnDrag(const Pointer& pointer) override { Forward(OnDragEvent, pointer); }
  void OnEndDrag(const Pointer& pointer) override { Forward(OnDragEnd, pointer); }
  void OnDrop(const Pointer& pointer) override { Forward(OnDropEvent, pointer); }
  void OnSelect() override { Forward(OnSelectEvent); }
  void OnUpdateSelected() override { Forward(OnUpdateSelect); }

  template <class Callback, class... Args>
  void Forward(const Callback& callback, const Args&... args) const {
    if (callback) callback(Owner(), args...);
  }
};

}  // namespace NkGame
