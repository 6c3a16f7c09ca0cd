#pragma once

#include <memory>
#include <string>

#include "foundation/Delegate.h"
#include "host/engine/Component.h"
#include "host/ui/presenters/PointerFeed.h"

union SDL_Event;

namespace NkHost {

struct WindowSettings {
  std::string title;
  int width = 1280, height = 720;
  /// The player has asked to close the window. It stays open until the presenter is destroyed.
  NkBase::Action<> closeRequested;
};

/// Shows the stage in a resizable desktop window, and hands it the mouse, and the engine's input the mouse
/// and the fingers. It never waits, and draws only in frames in which something has changed.
class WindowPresenter final : public Component {
 public:
  /// Throws NotSupportedError when there is no display to open a window on. A video driver that shows nothing
  /// counts as none, unless SDL_VIDEODRIVER asks for it.
  explicit WindowPresenter(WindowSettings settings);
  ~WindowPresenter() override;

 private:
  class Screen;

  void OnUpdate() override;
  void OnLateUpdate() override;
  void HandleEvent(const SDL_Event& event);

  NkBase::Action<> m_CloseRequested;
  std::unique_ptr<Screen> m_Screen;
  PointerFeed m_Pointers;
};

}  // namespace NkHost
