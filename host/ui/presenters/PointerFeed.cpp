/*
 * Turns SDL's mouse, finger and window events into pointer reports, in pixels with y pointing up.
 * A finger's pointer id is its index in m_Fingers, and the mouse buttons have ids from
 * MousePointerId. m_Fingers and m_Buttons remember what is down, which is what CancelAll works
 * from.
 */
#include "host/ui/presenters/PointerFeed.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "host/engine/Engine.h"

namespace NkHost {
namespace {

std::optional<MouseButton> ButtonOf(const SDL_MouseButtonEvent& event) {
  switch (event.button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

// SDL repeats a finger as the mouse, and can repeat the mouse as a finger. Those copies are left out.
void PointerFeed::Report(const SDL_Event& event, Vector2 screenSize, float density) {
  const auto reportMouse = [&](MouseButton button, PointerPhase phase, int x, int y) {
    // At density 2 and a screen height of 1080, the mouse at (100, 40) is reported at (200, 1080 -
    // 80) = (200, 1000).
    const Vector2 position{static_cast<float>(x) * density, screenSize.y - static_cast<float>(y) * density};
    Engine::Input().Report({MousePointerId(button), phase, position});
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // A motion belongs to no button, so it goes under the left button's id whichever one is
      // held.
      reportMouse(MouseButton::Left, PointerPhase::Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button); button && event.button.which != SDL_TOUCH_MOUSEID) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        m_Buttons.set(static_cast<std::size_t>(*button), down);
        reportMouse(*button, down ? PointerPhase::Down : PointerPhase::Up, event.button.x, event.button.y);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        // This lands just beyond the top left corner, so the pointer no longer rests on anything
        // in the window.
        reportMouse(MouseButton::Left, PointerPhase::Move, -1, -1);
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: CancelAll(); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) ReportFinger(event, screenSize);
      break;
    default: break;
  }
}

void PointerFeed::ReportFinger(const SDL_Event& event, Vector2 screenSize) {
  const std::optional finger = Finger(event.tfinger.touchId, event.tfinger.fingerId);
  PointerPhase phase = event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
  auto slot = std::find(m_Fingers.begin(), m_Fingers.end(), finger);
  if (slot == m_Fingers.end()) {
    // After a cancel, the finger's remaining motions and its release end here, until it goes down
    // anew.
    if (event.type != SDL_FINGERDOWN) return;
    slot = std::find(m_Fingers.begin(), m_Fingers.end(), std::nullopt);
    // The list grows only when no slot is free. With fingers in slots 0 and 1, lifting the first
    // frees 0 for the next finger, and the second keeps its id.
    if (slot == m_Fingers.end()) slot = m_Fingers.emplace(slot);
    phase = PointerPhase::Down;
  }
  *slot = phase == PointerPhase::Up ? std::nullopt : finger;

  // SDL gives fingers as shares of the window from the top left: (0.25, 0.25) on 1920 by 1080
  // becomes (480, 810).
  const Vector2 position{event.tfinger.x * screenSize.x, (1 - event.tfinger.y) * screenSize.y};
  Engine::Input().Report({static_cast<int>(slot - m_Fingers.begin()), phase, position});
}

void PointerFeed::CancelAll() {
  for (std::size_t slot = 0; slot < m_Fingers.size(); ++slot) {
    // The slot is emptied but stays in the list, since removing it would shift the ids of the
    // others.
    if (std::exchange(m_Fingers[slot], std::nullopt)) {
      Engine::Input().Report({static_cast<int>(slot), PointerPhase::Cancel, {}});
    }
  }
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if (m_Buttons.test(static_cast<std::size_t>(button))) {
      Engine::Input().Report({MousePointerId(button), PointerPhase::Cancel, {}});
    }
  }
  m_Buttons.reset();
}

}  // namespace NkHost
