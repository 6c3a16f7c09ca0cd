/*
 * Opens an SDL window, turns its events into stage input and paints the stage into it. Each update
 * drains SDL's queue through HandleEvent, which serves the pointer feed and then the stage. The
 * late update builds a DrawList from the stage and gives it to Screen, which skips painting when
 * the list equals the last one painted. Window events and a device reset clear that remembered
 * list, so the next late update paints again.
 */
#include "host/ui/presenters/WindowPresenter.h"

#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "host/ui/Stage.h"
#include "host/ui/presenters/Painter.h"

namespace NkHost {
namespace {

constexpr int SMALLEST_WIDTH = 480, SMALLEST_HEIGHT = 270;
constexpr Vector2 OFF_SCREEN{-1, -1};

[[noreturn]] void Fail(const std::string& reason) {
  throw NkBase::NotSupportedError("No window can be opened: " + reason);
}

template <class T>
T* OrFail(T* made) {
  if (!made) Fail(SDL_GetError());
  return made;
}

/// SDL's video system, for as long as this lives.
struct Video {
  Video() {
    // Asked first, as SDL's search for a display is slow and writes to standard error.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      Fail("there is no display.");
    }
    // Set before SDL_InitSubSystem, as SDL reads this hint while it starts: without it, SIGINT and
    // SIGTERM would become quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // The destructor does not run for a constructor that throws, so the subsystem is stopped by
      // hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      Fail("the display does not answer.");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

}  // namespace

// Owns SDL's objects in the order they depend on each other. Members are destroyed in reverse, so
// the painter goes before its renderer, the renderer before the window, and the video system last.
class WindowPresenter::Screen {
 public:
  explicit Screen(const WindowSettings& settings)
      : m_Window(OrFail(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
                 &SDL_DestroyWindow),
        m_Renderer(OrFail(SDL_CreateRenderer(m_Window.get(), -1, 0)), &SDL_DestroyRenderer),
        m_Painter(*m_Renderer) {
    SDL_SetWindowMinimumSize(m_Window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
  }

  /// In pixels.
  Vector2 Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(m_Window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  /// Events count in points, of which a dense display has fewer than pixels.
  float Density() const {
    // Starts at 1, so that the divisor is usable should SDL leave it unwritten. A window of 1280
    // points and 2560 pixels gives 2, and ToPixels then turns the point (100, 50) into (200, 100).
    int width = 1;
    SDL_GetWindowSize(m_Window.get(), &width, nullptr);
    return Size().x / static_cast<float>(width);
  }

  Vector2 ToPixels(int x, int y) const {
    const float density = Density();
    return {static_cast<float>(x) * density, static_cast<float>(y) * density};
  }

  void Show(DrawList list) {
    // An empty m_Shown equals no list, so the first call, and the first after ForgetPicture,
    // paints.
    if (m_Shown == list) return;
    m_Painter.Paint(list);
    m_Shown = std::move(list);
  }

  void ForgetPicture() { m_Shown.reset(); }
  void ForgetTextures() {
    m_Painter.DropTextures();
    ForgetPicture();
  }

 private:
  Video m_Video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_Window;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_Renderer;
  Painter m_Painter;
  std::optional<DrawList> m_Shown;
};

WindowPresenter::WindowPresenter(WindowSettings settings)
    : m_CloseRequested(std::move(settings.closeRequested)), m_Screen(std::make_unique<Screen>(settings)) {
  Stage::Instance().SetScreenSize(m_Screen->Size());
}

WindowPresenter::~WindowPresenter() = default;

void WindowPresenter::OnUpdate() {
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
}

void WindowPresenter::OnLateUpdate() { m_Screen->Show(DrawList::Of(Stage::Instance())); }

void WindowPresenter::HandleEvent(const SDL_Event& event) {
  m_Pointers.Report(event, m_Screen->Size(), m_Screen->Density());
  Stage& stage = Stage::Instance();
  switch (event.type) {
    case SDL_QUIT:
      if (m_CloseRequested) m_CloseRequested();
      break;
    case SDL_MOUSEMOTION: stage.MovePointer(m_Screen->ToPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Moved first, so that the press or release lands where the button changed, even if no
      // motion event came before it.
      stage.MovePointer(m_Screen->ToPixels(event.button.x, event.button.y));
      event.type == SDL_MOUSEBUTTONDOWN ? stage.PressPointer() : stage.ReleasePointer();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) stage.MovePointer(OFF_SCREEN);
      stage.SetScreenSize(m_Screen->Size());
      m_Screen->ForgetPicture();
      break;
    case SDL_RENDER_DEVICE_RESET: m_Screen->ForgetTextures(); break;
    default: break;
  }
}

}  // namespace NkHost
