/*
 * Shows the launch screens in an SDL window without a display and tests them through the pixels it
 * draws and the events it is sent. LaunchWindow creates the presenter and finds its SDL window.
 * Bounds locates things on the screen by colour, and Click and Drag push mouse events and step
 * once so that they are handled. The tests have to step before they look at the picture, since
 * drawing happens in a step and only after a change.
 */
#include <cstdlib>

#include <SDL.h>

#include "host/engine/SceneTemplate.h"
#include "host/engine/SpriteRenderer.h"
#include "host/ui/presenters/Bitmap.h"
#include "host/ui/presenters/WindowPresenter.h"
#include "tests/GameMain/Loading/LaunchScreensFixture.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;

class LaunchWindow : public LaunchScreensFixture {
 protected:
  LaunchWindow() {
    // These must be set before the presenter is added, because SDL reads them when it starts its
    // video and creates the window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    Add<WindowPresenter>(WindowSettings{.width = 960, .height = 540, .closeRequested = [this] { ++closes; }});
    SDL_Event shown;
    // The presenter keeps its window to itself, so the window's id is taken from an event that its
    // creation has queued. Peeking leaves that event in the queue, and this has to happen before a
    // step empties it.
    SDL_PeepEvents(&shown, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    window = SDL_GetWindowFromID(shown.window.windowID);
  }

  /// The smallest rectangle around the drawn pixels that match.
  SDL_Rect Bounds(bool (*matches)(Pixel)) const {
    // Takes a plain function pointer, so the lambdas passed in can't capture anything.
    Bitmap screen{SDL_GetWindowSurface(window)->w, SDL_GetWindowSurface(window)->h};
    SDL_RenderReadPixels(SDL_GetRenderer(window), nullptr, SDL_PIXELFORMAT_RGBA32, screen.pixels.data(),
                         screen.width * static_cast<int>(sizeof(Pixel)));
    std::vector<SDL_Point> points;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        if (matches(screen.Row(y)[x])) points.push_back({x, y});
      }
    }
    // With no matching pixel SDL leaves the rectangle as it is. It stays all zero, and the tests
    // take a width or position of 0 to mean that nothing was drawn.
    SDL_Rect bounds{};
    SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &bounds);
    return bounds;
  }

  /// Found on the screen, by its orange.
  SDL_Point ConfirmButton() const {
    const SDL_Rect face = Bounds([](Pixel pixel) { return pixel.r > 200 && pixel.b < 80; });
    return {face.x + face.w / 2, face.y + face.h / 2};
  }

  void Drag(SDL_Point from, SDL_Point to) {
    SDL_Event down{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = from.x, .y = from.y}};
    SDL_Event up{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = to.x, .y = to.y}};
    // SDL copies the events into its queue, so locals will do. Both are handled in a single step,
    // and a press and release in one frame must still count as a click.
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    Step();
  }
  void Click(SDL_Point at) { Drag(at, at); }

  SDL_Window* window = nullptr;
  int closes = 0;
};

TEST_F(LaunchWindow, AClickOnTheDrawnButtonRunsItsCallback) {
  Ask("Download?");
  ui.ShowForm();  // later, and still below
  Step(2, 1s);
  // The two buttons lie symmetrically in the window of 960, so a confirm button at x 600 would put
  // cancel at 360.
  const SDL_Point confirm = ConfirmButton(), cancel{960 - confirm.x, confirm.y};
  // The first click lands between the buttons. The drag presses one button and lets go on the
  // other, and neither of them may answer.
  Click({480, confirm.y});
  Drag(confirm, cancel);
  EXPECT_THAT(answers, IsEmpty());

  Click(confirm);
  // The pop-up has gone after the first click, so the second must find no button there.
  Click(confirm);
  EXPECT_THAT(answers, ElementsAre("Download? yes"));
  EXPECT_EQ(ConfirmButton().x, 0) << "the pop-up is still drawn";

  Ask("Again?");
  Click(cancel);
  EXPECT_THAT(answers, ElementsAre(_, "Again? no"));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(LaunchWindow, TheScreensFollowItsSize) {
  ui.ShowForm();
  Ask("Download?");
  ui.HideAll();
  // The size changes while both screens are hidden, so they have to be laid out for it when they
  // are shown again. The backdrop must then cover all of 480 by 800, and the click must hit the
  // button in its new place.
  SDL_SetWindowSize(window, 480, 800);
  Step();
  ui.ShowForm();
  Ask("Download?");
  Step(2, 1s);
  const SDL_Rect backdrop = Bounds([](Pixel pixel) { return pixel.b > 0; });
  EXPECT_THAT(backdrop, FieldsAre(0, 0, 480, 800));
  EXPECT_THAT(ConfirmButton(), FieldsAre(AllOf(Gt(240), Lt(340)), AllOf(Gt(400), Lt(470))));
  Click(ConfirmButton());
  EXPECT_THAT(answers, ElementsAre("Download? yes"));
}

TEST_F(LaunchWindow, DrawsTheSplashWithItsScaleAndAlphaAndOnlyOnChange) {
  const auto splash = Engine::Resources().Load<SceneTemplate>("Splash/Splash")->Instantiate()->GetTransform();
  const auto logo = splash->Find("SplashLogo")->Owner()->GetComponent<SpriteRenderer>();
  logo->sprite = Engine::Resources().Load<Sprite>("en/Splash");
  splash->SetParent(Stage::Camera()->GetTransform(), false);
  // Two thresholds tell full from half opacity. A red of 255 at half alpha over black comes to
  // about 127, which is lit but no longer bright.
  const auto lit = [](Pixel pixel) { return pixel.r > 100; };
  const auto bright = [](Pixel pixel) { return pixel.r > 140; };
  Step();
  const int width = Bounds(bright).w;
  EXPECT_THAT(width, AllOf(Gt(400), Le(450)));

  splash->local.scale = {1.25f, 1.25f, 1.25f};
  logo->color.a = 0.5f;
  Step();
  // A logo 420 wide would become 525. It also has to stay centred at 480, the middle of the
  // window.
  EXPECT_NEAR(Bounds(lit).w, width * 1.25, 3);
  EXPECT_NEAR(Bounds(lit).x + Bounds(lit).w / 2.0, 480, 5);
  EXPECT_EQ(Bounds(bright).w, 0);

  // Blackens the surface behind the presenter's back. Nothing in the scene has changed, so three
  // more steps must leave it black.
  SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
  Step(3);
  EXPECT_EQ(Bounds(lit).w, 0) << "it was drawn again";
}

TEST_F(LaunchWindow, FeedsTheMouseAndTheFingersToTheEnginesInput) {
  // Finger positions are fractions counted from the top, so 0.25, 0.25 becomes 240, 405 in a
  // window of 960 by 540 with y counted from the bottom.
  const auto finger = [](Uint32 type, SDL_FingerID id) {
    return SDL_Event{.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.25f, .y = 0.25f}};
  };
  SDL_Event events[] = {
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 40}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
      finger(SDL_FINGERDOWN, 9001),
      finger(SDL_FINGERDOWN, 55),
      finger(SDL_FINGERUP, 9001)};
  for (SDL_Event& event : events) SDL_PushEvent(&event);
  Step(3);

  const InputState& input = Engine::Input();
  // The height of 540 less the event's y of 40 gives 500. The left button event carries SDL's id
  // for a mouse imitated by touch, so it must neither hold button 0 nor move the mouse.
  EXPECT_EQ(input.MousePosition(), (Vector2{10, 500}));
  EXPECT_FALSE(input.IsMouseButtonHeld(0));
  EXPECT_TRUE(input.IsMouseButtonHeld(1));
  // Finger 55 came second and got index 1, which it keeps after the first finger has lifted.
  EXPECT_THAT(input.Touches(), ElementsAre(FieldsAre(1, Vector2{240, 405}, false)));
}

// The quit event must reach the closeRequested callback exactly once, even with a second step
// after it.
TEST_F(LaunchWindow, ClosingTellsTheApp) {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  Step(2);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace NkTest
