#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/engine/input/InputState.h"

union SDL_Event;

namespace NkHost {

/// Reports a window's mouse and touch events to the engine's input.
///
/// When the window loses the focus or the app goes to the background, the releases of what is down may never
/// come, so it cancels every finger and mouse button that is down.
class PointerFeed {
 public:
  /// Takes the window's size in pixels, and how many of them make a point. Other events are ignored.
  void Report(const SDL_Event& event, Vector2 screenSize, float density);

 private:
  using Finger = std::pair<std::int64_t, std::int64_t>;  // the device, and its id for the finger

  void ReportFinger(const SDL_Event& event, Vector2 screenSize);
  void CancelAll();

  std::vector<std::optional<Finger>> m_Fingers;  // by pointer id; a new finger takes the lowest free one
  std::bitset<InputState::MOUSE_BUTTON_COUNT> m_Buttons;  // held, by MouseButton
};

}  // namespace NkHost
