/*
 * Times a held pointer and turns that time into a growing count. A press resets the state;
 * OnUpdate then runs AwaitLongPress until the threshold is reached, and Count from the next frame
 * on. A release stops both. The click is raised only if the threshold was not reached during the
 * press.
 */
#include "GameMain/Scripts/Runtime/Extension/Widgets/PointerLongPress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/engine/Engine.h"

namespace NkGame {

using namespace NkHost;

namespace {

int FloorToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // clamp would let a NaN through, and casting that to int is undefined, as it is for a value
  // outside the range of int.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::floor(value), Limits::min(), Limits::max()));
}

}  // namespace

void PointerLongPress::SetLongPressParam(float newDurationThreshold, float newStartSpeed, float newMaxValue,
                                         float newAddSpeed, float newCallIntervalTime) {
  durationThreshold = newDurationThreshold;
  startSpeed = newStartSpeed;
  maxValue = newMaxValue;
  addSpeed = newAddSpeed;
  callIntervalTime = newCallIntervalTime;
}

void PointerLongPress::OnEnable() {
  _isPointerDown = _longPressTriggered = false;
  _curTime = 0;
}

void PointerLongPress::OnUpdate() {
  if (!_isPointerDown) return;
  const float elapsed = Engine::Clock().DeltaTime();
  if (!_longPressTriggered) {
    AwaitLongPress(elapsed);
  } else if (callIntervalTime > 0) {
    Count(elapsed);
  }
}

void PointerLongPress::AwaitLongPress(float elapsed) {
  _curTime += elapsed;
  if (_curTime < durationThreshold) return;
  _longPressTriggered = true;
  _isGreaterMaxValue = false;
  // Time beyond the threshold is dropped, so the count starts from 0.
  _curTime = _curCallTime = 0;
  if (callIntervalTime <= 0) _onLongPress(0);
}

void PointerLongPress::Count(float elapsed) {
  _curTime += elapsed;
  _curCallTime += elapsed;
  if (_curCallTime < callIntervalTime) return;
  // Set to 0 rather than lowered by the interval, so a slow frame gives one report and not
  // several.
  _curCallTime = 0;
  // The sum of a speed that grows evenly: with a start of 3 and a gain of 2, 2 seconds give 2 * (6
  // + 4) / 2 = 10.
  const float count = _curTime * (2 * startSpeed + addSpeed * _curTime) / 2;
  // Stays set for the rest of the press, so a negative addSpeed cannot bring the count down again.
  if (count >= maxValue) _isGreaterMaxValue = true;
  _onLongPress(FloorToInt(_isGreaterMaxValue ? maxValue : count));
}

void PointerLongPress::OnPointerDown(const Pointer& pointer) {
  if (pointer.button != MouseButton::Left) return;
  _curTime = 0;
  _isPointerDown = true;
  _longPressTriggered = false;
}

void PointerLongPress::OnPointerUp(const Pointer& pointer) {
  if (pointer.button == MouseButton::Left) _isPointerDown = false;
}

void PointerLongPress::OnPointerClick(const Pointer& pointer) {
  if (pointer.button == MouseButton::Left && !_longPressTriggered) _onClick();
}

}  // namespace NkGame
