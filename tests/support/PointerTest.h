#pragma once

#include <string>
#include <utility>

#include "host/engine/RectTransform.h"
#include "host/engine/input/EventSystem.h"
#include "host/engine/widgets/Canvas.h"
#include "host/engine/widgets/Image.h"
#include "tests/support/GameTest.h"

namespace NkTest {

/// The sample's scene with a canvas on the screen, and pointers that take a frame for each thing they do.
class PointerTest : public GameTest {
 protected:
  using Element = NkHost::Handle<NkHost::SceneObject>;

  static constexpr int FINGER = 0, SECOND_FINGER = 1;
  static constexpr int MOUSE = NkHost::MousePointerId();
  static constexpr int RIGHT_BUTTON = NkHost::MousePointerId(NkHost::MouseButton::Right);
  static constexpr NkHost::Vector2 INSIDE{100, 100}, OUTSIDE{900, 900};

  PointerTest() {
    StartGame();
    canvas = NkHost::SceneObject::Create<NkHost::RectTransform>("Canvas")->AddComponent<NkHost::Canvas>();
  }

  /// An image of 100 by 100, by default on the canvas and around INSIDE.
  Element AddElement(std::string name, NkHost::Vector2 position = INSIDE, const Element& parent = {}) const {
    const Element element = NkHost::SceneObject::Create<NkHost::RectTransform>(std::move(name));
    element->GetTransform()->SetParent((parent ? parent : canvas->Owner())->GetTransform(), false);
    element->GetTransform()->local.position = {position.x, position.y, 0};
    element->AddComponent<NkHost::Image>();
    return element;
  }

  void Down(int pointer = FINGER, NkHost::Vector2 at = INSIDE) {
    Do({pointer, NkHost::PointerPhase::Down, at});
  }
  void Move(int pointer, NkHost::Vector2 to) { Do({pointer, NkHost::PointerPhase::Move, to}); }
  void Up(int pointer = FINGER, NkHost::Vector2 at = INSIDE) { Do({pointer, NkHost::PointerPhase::Up, at}); }
  void Cancel(int pointer = FINGER) { Do({pointer, NkHost::PointerPhase::Cancel, {}}); }
  void Tap(int pointer = FINGER, NkHost::Vector2 at = INSIDE) {
    Down(pointer, at);
    Up(pointer, at);
  }

  /// A listener that adds the text to what was heard.
  auto Hear(std::string text) {
    return [this, text](const auto&...) { m_Heard += (m_Heard.empty() ? "" : " ") + text; };
  }
  /// Since the last call, with spaces between.
  std::string Heard() { return std::exchange(m_Heard, {}); }

  NkHost::Handle<NkHost::Canvas> canvas;

 private:
  void Do(const NkHost::PointerChange& change) {
    NkHost::Engine::Input().Report(change);
    Step();
  }

  std::string m_Heard;
};

}  // namespace NkTest
