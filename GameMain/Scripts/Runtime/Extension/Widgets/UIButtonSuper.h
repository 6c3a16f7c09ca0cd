#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "GameMain/Scripts/Runtime/Extension/Widgets/ButtonSoundCell.h"
#include "host/engine/widgets/CanvasButton.h"

namespace NkGame {

using ButtonBeginDragCallback = NkBase::Action<NkHost::PointerEventData>;
using ButtonDragCallback = NkBase::Action<NkHost::PointerEventData>;
using ButtonEndDragCallback = NkBase::Action<NkHost::PointerEventData>;

/// A button with double click, long press, drag callbacks and sounds. It follows one finger or the left mouse
/// button at a time, and ignores a pointer pressed meanwhile, click and all. Clicks are raised from its
/// update, never from the notification. Times are in seconds, scaled.
class UIButtonSuper final : public NkHost::CanvasButton, public NkHost::IDragHandler {
 public:
  static constexpr std::int32_t NO_FINGER = std::numeric_limits<std::int32_t>::min();

  std::vector<ButtonSoundCell> m_ButtonUISounds = {ButtonSoundCell()};
  bool m_CanClick = true;

  bool m_CanDoubleClick = false;
  /// How long a click waits for a second one. It waits when long press is on as well, and two clicks then
  /// raise nothing unless double click is on too.
  float m_DoubleClickIntervalTime = 0.1f;
  NkBase::ListenerList<> onDoubleClick;

  bool m_CanLongPress = false;
  /// One onPress for each press, in place of one each frame.
  bool m_ResponseOnceByPress = false;
  float m_LongPressDurationTime = 1;
  NkBase::ListenerList<> onPress;

  ButtonBeginDragCallback onBeginDrag;
  ButtonDragCallback onDrag;
  ButtonEndDragCallback onEndDrag;

  bool IsDown() const { return isDown; }
  /// The long press has fired.
  bool IsPress() const { return isPress; }
  /// The pointer has left the button or was released.
  bool IsDownExit() const { return isDownExit; }
  std::int32_t FingerId() const { return fingerId; }
  /// True while a pointer is held, whether or not it has moved.
  bool IsDraging() const { return fingerId != NO_FINGER; }

  /// The first cell of that type, or null.
  const ButtonSoundCell* GetButtonSound(ButtonSoundType type) const;
  /// Plays that cell's sound, if there is one, in the group "UISound", which is made on first use.
  void PlayButtonSound(ButtonSoundType type) const;

 private:
  using Pointer = NkHost::PointerEventData;

  void OnEnable() override;
  void OnUpdate() override;
  void RaiseClicks(float elapsed);
  bool CanTrack(const Pointer& pointer) const;

  void OnPointerEnter(const Pointer& pointer) override;
  void OnPointerExit(const Pointer& pointer) override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerClick(const Pointer& pointer) override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

  bool isDown = false;
  bool isPress = false;
  bool isDownExit = false;
  float downTime = 0;
  std::int32_t fingerId = NO_FINGER;
  std::int32_t clickFingerId = NO_FINGER;  // the one tracked at its press, whose click alone counts
  float clickIntervalTime = 0;
  int clickTimes = 0;  // those that have yet to be raised
};

}  // namespace NkGame
