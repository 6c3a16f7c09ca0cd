/*
 * Gathers pointer notifications into a few fields and raises clicks and long presses from
 * OnUpdate. A press takes the pointer's id and restarts downTime, which OnUpdate compares with the
 * long press threshold. The release frees the id, and the click after it adds to clickTimes unless
 * a long press has used it up. RaiseClicks then decides what the count amounts to. Sounds and drag
 * callbacks go out straight from the notifications.
 */
#include "GameMain/Scripts/Runtime/Extension/Widgets/UIButtonSuper.h"

#include <algorithm>
#include <utility>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "foundation/Format.h"
#include "host/engine/Engine.h"
#include "host/framework/sound/SoundComponent.h"

namespace NkGame {

using namespace NkHost;

namespace {

constexpr const char* SOUND_GROUP = "UISound";
constexpr int SOUND_AGENTS = 5;
constexpr int SOUND_LOAD_PRIORITY = 50;
constexpr int SOUND_PRIORITY = 100;

// The group's name is also the folder's, so changing it moves the files looked for. A default cell
// gives Assets/GameMain/AssetsHotfix/Sound/UISound/ui_click_button.mp3.
std::string SoundPath(const ButtonSoundCell& cell) {
  const char* folder = cell.ButtonSoundAssetType == ButtonSoundAssetType::Native
                           ? "Assets/GameMain/AssetsNative/Sound/"
                           : "Assets/GameMain/AssetsHotfix/Sound/";
  return NkBase::Format("{0}{1}/{2}.mp3", folder, SOUND_GROUP, cell.ButtonUISoundName);
}

}  // namespace

const ButtonSoundCell* UIButtonSuper::GetButtonSound(ButtonSoundType type) const {
  const auto cell = std::ranges::find(m_ButtonUISounds, type, &ButtonSoundCell::ButtonSoundType);
  // Points into m_ButtonUISounds, so it is good only until that list changes.
  return cell == m_ButtonUISounds.end() ? nullptr : &*cell;
}

void UIButtonSuper::PlayButtonSound(ButtonSoundType type) const {
  const ButtonSoundCell* cell = GetButtonSound(type);
  if (!cell) return;
  const Handle<SoundComponent> sound = GameModule::Sound();
  if (!sound->HasSoundGroup(SOUND_GROUP)) sound->AddSoundGroup(SOUND_GROUP, SOUND_AGENTS);
  sound->PlaySound(SoundPath(*cell), SOUND_GROUP, SOUND_LOAD_PRIORITY,
                   {.loop = false, .priority = SOUND_PRIORITY, .volumeInSoundGroup = 1, .spatialBlend = 0});
}

// A release that came while it was disabled never reached it.
void UIButtonSuper::OnEnable() {
  CanvasButton::OnEnable();
  isDown = false;
  fingerId = NO_FINGER;
}

void UIButtonSuper::OnUpdate() {
  const float elapsed = Engine::Clock().DeltaTime();
  if (isDown) {
    // Returning here skips RaiseClicks too: with long press off, the interval of a waiting click
    // stands still while the button is held.
    if (!m_CanLongPress || (m_ResponseOnceByPress && isPress)) return;
    downTime += elapsed;
    if (downTime > m_LongPressDurationTime) {
      // Set before the listeners run, so they see IsPress() true, and with m_ResponseOnceByPress
      // one that throws is not called again in the next frame.
      isPress = true;
      onPress();
    }
  }
  if (clickTimes > 0) RaiseClicks(elapsed);
}

// The count is reset first, or a listener that throws would be clicked again in every frame.
void UIButtonSuper::RaiseClicks(float elapsed) {
  // There is nothing to tell apart here, so nothing to wait for. Clicks gathered since the last
  // update become one.
  if (m_CanClick && !m_CanLongPress && !m_CanDoubleClick) {
    clickTimes = 0;
    onClick();
    return;
  }
  clickIntervalTime += elapsed;
  // Later clicks do not restart the interval: at 0.1 with frames of 0.04 it ends in the third, at
  // 0.12.
  if (clickIntervalTime < m_DoubleClickIntervalTime) return;
  clickIntervalTime = 0;
  // Three clicks within the interval still make one double click.
  if (std::exchange(clickTimes, 0) > 1) {
    if (m_CanDoubleClick) onDoubleClick();
  } else if (m_CanClick) {
    onClick();
  }
}

bool UIButtonSuper::CanTrack(const Pointer& pointer) const {
  // Ids below the left button's are refused, and so is any pointer while another is held.
  return pointer.pointerId >= MousePointerId(MouseButton::Left) && fingerId == NO_FINGER;
}

void UIButtonSuper::OnPointerEnter(const Pointer& pointer) {
  CanvasButton::OnPointerEnter(pointer);
  PlayButtonSound(ButtonSoundType::Enter);
}

void UIButtonSuper::OnPointerExit(const Pointer& pointer) {
  CanvasButton::OnPointerExit(pointer);
  if (pointer.pointerId != fingerId) return;
  isPress = false;
  isDownExit = true;
  PlayButtonSound(ButtonSoundType::Exit);
}

void UIButtonSuper::OnPointerDown(const Pointer& pointer) {
  CanvasButton::OnPointerDown(pointer);
  if (!CanTrack(pointer)) return;
  // fingerId is freed at the release, clickFingerId only at the click, which needs it to recognise
  // its own press.
  fingerId = clickFingerId = pointer.pointerId;
  isDown = true;
  isDownExit = false;
  isPress = false;  // still set when a long press was released outside, where no click follows
  downTime = 0;
  PlayButtonSound(ButtonSoundType::Down);
}

void UIButtonSuper::OnPointerUp(const Pointer& pointer) {
  CanvasButton::OnPointerUp(pointer);
  if (pointer.pointerId != fingerId) return;
  fingerId = NO_FINGER;
  isDown = false;
  isDownExit = true;
  PlayButtonSound(ButtonSoundType::Up);
}

// The click follows the release, by when no pointer is tracked any more.
void UIButtonSuper::OnPointerClick(const Pointer& pointer) {
  if (pointer.pointerId != clickFingerId) return;
  clickFingerId = NO_FINGER;
  // A long press uses up the click that ends it.
  if (!std::exchange(isPress, false)) ++clickTimes;
  PlayButtonSound(ButtonSoundType::Click);
}

void UIButtonSuper::OnBeginDrag(const Pointer& pointer) {
  if (onBeginDrag) onBeginDrag(pointer);
}

void UIButtonSuper::OnDrag(const Pointer& pointer) {
  PlayButtonSound(ButtonSoundType::Drag);
  if (onDrag) onDrag(pointer);
}

void UIButtonSuper::OnEndDrag(const Pointer& pointer) {
  if (onEndDrag) onEndDrag(pointer);
}

}  // namespace NkGame
