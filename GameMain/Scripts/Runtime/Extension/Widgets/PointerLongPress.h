#pragma once

#include "foundation/ListenerList.h"
#include "host/engine/input/PointerHandlers.h"

namespace NkGame {

/// Counts up ever faster while a finger or the left mouse button is held on its object. A press that ends
/// before the counting starts is a click. Times are in seconds, scaled.
class PointerLongPress final : public NkHost::Component,
                               public NkHost::IHoverHandler,
                               public NkHost::IPressHandler {
 public:
  using OnLongPressEvent = NkBase::ListenerList<int>;

  /// The object's component, which is added when it has none.
  static NkHost::Handle<PointerLongPress> Get(const NkHost::Handle<NkHost::SceneObject>& go) {
    return go->GetOrAddComponent<PointerLongPress>();
  }

  /// How long the pointer is held before the counting starts.
  float durationThreshold = 1;
  /// Counts per second at the start, and what that gains each second.
  float startSpeed = 3;
  float addSpeed = 2;
  float maxValue = 25;
  /// The time between reports. With 0 or less there is just one, of 0, when the counting starts.
  float callIntervalTime = 0.05f;

  /// Mind the order, which is not that of the fields.
  void SetLongPressParam(float newDurationThreshold, float newStartSpeed, float newMaxValue,
                         float newAddSpeed, float newCallIntervalTime);

  /// Given the count so far, rounded down.
  OnLongPressEvent& onLongPress() { return _onLongPress; }
  NkBase::ListenerList<>& onClick() { return _onClick; }

 private:
  using Pointer = NkHost::PointerEventData;

  void OnEnable() override;
  void OnUpdate() override;
  void AwaitLongPress(float elapsed);
  void Count(float elapsed);

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerExit(const Pointer& pointer) override { OnPointerUp(pointer); }
  void OnPointerClick(const Pointer& pointer) override;

  bool _isPointerDown = false;
  bool _longPressTriggered = false;  // outlasts the release, to swallow the click that follows
  bool _isGreaterMaxValue = false;
  float _curTime = 0;      // since the press, and then since the counting started
  float _curCallTime = 0;  // since the last report
  OnLongPressEvent _onLongPress;
  NkBase::ListenerList<> _onClick;
};

}  // namespace NkGame
