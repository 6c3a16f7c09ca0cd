#pragma once

#include "GameMain/Scripts/Runtime/Extension/Input/InputExtension.h"
#include "host/engine/Engine.h"

namespace Example {

/// Shows the use of InputExtension::Raycast: something that moves while a mouse button is held, unless that
/// is over the UI. Its empty prefix exempts every element, so a real use names one.
class Foo final : public NkHost::Component {
 public:
  bool canmove = false;
  /// The mouse button's index.
  int button = 0;

 private:
  void OnUpdate() override {
    const NkHost::InputState& input = NkHost::Engine::Input();
    if (input.IsMouseButtonHeld(button) && !NkGame::InputExtension::Raycast(input.MousePosition(), "")) {
      canmove = true;
    } else if (input.WasMouseButtonReleased(button)) {
      canmove = false;
    }
  }
};

}  // namespace Example
