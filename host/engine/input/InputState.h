#pragma once

#include <bitset>
#include <vector>

#include "host/engine/Geometry.h"

namespace NkHost {

/// The values are the indices by which InputState knows the buttons.
enum class MouseButton { Left, Right, Middle };

/// Cancel ends a pointer without a release: its touch was cancelled, or the app lost the focus while it was
/// down. A cancel's position is not used.
enum class PointerPhase { Down, Move, Up, Cancel };

/// Something that a finger or the mouse did. Screen points are in pixels from the bottom left corner.
struct PointerChange {
  /// A finger's is 0 or more; see MousePointerId for the mouse.
  int pointerId = 0;
  PointerPhase phase = PointerPhase::Move;
  Vector2 position;
};

/// Each mouse button is a pointer of its own: -1, -2 and -3. The mouse's moves come under any of them.
constexpr int MousePointerId(MouseButton button = MouseButton::Left) { return -1 - static_cast<int>(button); }

struct Touch {
  int fingerId = 0;
  Vector2 position;
  /// It left the screen in this frame, or was cancelled.
  bool ended = false;
};

/// The mouse and the touch screen as this frame finds them.
class InputState {
 public:
  static constexpr int MOUSE_BUTTON_COUNT = 3;

  /// For the window. It takes effect when the next frame begins. A mouse button beyond the three is ignored.
  void Report(const PointerChange& change);

  /// What happened since the last frame, in order. A tap that is shorter than a frame is here in full.
  const std::vector<PointerChange>& Changes() const { return m_Changes; }

  Vector2 MousePosition() const { return m_MousePosition; }
  /// These two throw std::out_of_range for an index that is no MouseButton. A cancelled button is no longer
  /// held, and was not released.
  bool IsMouseButtonHeld(int button) const { return m_Held.test(button); }
  bool WasMouseButtonReleased(int button) const { return m_Released.test(button); }

  /// The fingers on the screen and those that left it in this frame, oldest first.
  const std::vector<Touch>& Touches() const { return m_Touches; }

 private:
  friend class Engine;

  void BeginFrame();
  void ApplyToMouse(const PointerChange& change);
  void ApplyToTouches(const PointerChange& change);

  std::vector<PointerChange> m_Reported, m_Changes;
  Vector2 m_MousePosition;
  std::bitset<MOUSE_BUTTON_COUNT> m_Held, m_Released;
  std::vector<Touch> m_Touches;
};

}  // namespace NkHost
