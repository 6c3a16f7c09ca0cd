#pragma once

#include <cstdint>
#include <vector>

#include "host/engine/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Window.h"

namespace NkHost {

/// The root of the UI. It scales the design size to fit the screen, runs the tweens and turns the pointer
/// into clicks. It draws nothing: a presenter does.
class Stage final : public Component {
 public:
  /// Made on first use, and kept through scene loads.
  static Stage& Instance();

  /// What is parented to this object is drawn behind the UI: its origin is the middle of the screen, y points
  /// up, and a unit is a design unit. Empty while there is no stage.
  static Handle<SceneObject> Camera();

  /// Covers the screen, and is no smaller than the design size either way.
  Panel& Root() const { return *m_Root; }

  /// Throws std::invalid_argument unless both sides are positive.
  void SetDesignSize(Vector2 size);
  /// In pixels. Until it is set, the screen has the design size.
  void SetScreenSize(Vector2 size);
  /// Pixels per design unit.
  float Scale() const { return m_Scale; }

  /// The topmost modal window that is showing, if any.
  Handle<Window> ModalWindow() const;

  /// In pixels from the screen's top left corner.
  void MovePointer(Vector2 point) { m_Pointer = point; }
  void PressPointer() { m_Pressed = HoveredButton(); }
  /// Clicks the button that was pressed, if the pointer is still on it.
  void ReleasePointer();
  Handle<Button> HoveredButton() const;
  Handle<Button> PressedButton() const { return m_Pressed; }

  /// Runs the button's listeners, and logs what they let escape.
  void Click(const Button& button);
  std::int64_t ClickCount() const { return m_ClickCount; }

 private:
  friend class Tween;

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Destroy(m_Root); }
  void FitRoot();

  Handle<SceneObject> m_Camera;
  Handle<Panel> m_Root;
  Vector2 m_DesignSize{1920, 1080}, m_ScreenSize;
  float m_Scale = 1;
  Vector2 m_Pointer{-1, -1};
  Handle<Button> m_Pressed;
  std::int64_t m_ClickCount = 0;
  std::vector<Handle<Tween>> m_Tweens;
};

}  // namespace NkHost
