/*
 * Collects reports between frames and turns them into the state of the next one. Report only
 * appends to m_Reported; BeginFrame moves that list to m_Changes and replays it, so what the
 * getters return holds still for a whole frame.
 */
#include "host/engine/input/InputState.h"

#include <algorithm>

namespace NkHost {

void InputState::Report(const PointerChange& change) {
  // The lowest id let through is -3, bit 2. An id of -4 would be bit 3, for which the bitsets
  // throw.
  if (change.pointerId >= -MOUSE_BUTTON_COUNT) m_Reported.push_back(change);
}

void InputState::BeginFrame() {
  m_Changes.swap(m_Reported);
  m_Reported.clear();
  m_Released.reset();
  std::erase_if(m_Touches, [](const Touch& touch) { return touch.ended; });
  for (const PointerChange& change : m_Changes) {
    if (change.pointerId < 0) {
      ApplyToMouse(change);
    } else {
      ApplyToTouches(change);
    }
  }
}

void InputState::ApplyToMouse(const PointerChange& change) {
  const int button = MousePointerId() - change.pointerId;
  if (change.phase == PointerPhase::Cancel) {
    m_Held.reset(button);
    return;
  }
  m_MousePosition = change.position;
  if (change.phase == PointerPhase::Down) m_Held.set(button);
  // An Up after a cancel finds the button no longer held and does not count as a release.
  if (change.phase == PointerPhase::Up && m_Held.test(button)) {
    m_Held.reset(button);
    m_Released.set(button);
  }
}

void InputState::ApplyToTouches(const PointerChange& change) {
  const Touch now{change.pointerId, change.position, change.phase == PointerPhase::Up};
  const auto known = std::ranges::find(m_Touches, change.pointerId, &Touch::fingerId);
  if (change.phase == PointerPhase::Cancel) {
    if (known != m_Touches.end()) known->ended = true;
  } else if (known != m_Touches.end()) {
    // Once a touch has ended, only a new Down may reuse its entry; a late Move must not revive it.
    if (!known->ended || change.phase == PointerPhase::Down) *known = now;
  } else if (change.phase == PointerPhase::Down) {
    m_Touches.push_back(now);
  }
}

}  // namespace NkHost
