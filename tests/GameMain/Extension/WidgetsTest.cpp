/*
 * Drives a button, an event listener, a drag handler and a long-press component with simulated
 * pointers, and compares what they raise, in order, with an expected string or list. Callbacks
 * made with Hear note a word, and Heard returns the words noted since it was last called, so
 * calling it also discards them. Step and StepFor let time pass between the pointer calls, and the
 * results depend on where they stand. LostReleaseTest passes SDL events through a PointerFeed,
 * while the other tests call Down, Move, Up and Tap directly.
 */
#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "GameMain/Scripts/Runtime/Extension/Widgets/DragHandler.h"
#include "GameMain/Scripts/Runtime/Extension/Widgets/EventTriggerListener.h"
#include "GameMain/Scripts/Runtime/Extension/Widgets/PointerLongPress.h"
#include "GameMain/Scripts/Runtime/Extension/Widgets/UIButtonSuper.h"
#include "host/framework/sound/SoundComponent.h"
#include "host/ui/presenters/PointerFeed.h"
#include "tests/support/PointerTest.h"

namespace NkTest {
namespace {

using namespace NkGame;
using namespace NkHost;
using testing::ElementsAre;
using testing::IsEmpty;

class UIButtonSuperTest : public PointerTest {
 protected:
  // The button is a member with an initialiser, so it already exists when this body subscribes to
  // it, although it is declared further down.
  UIButtonSuperTest() {
    button->onClick.Add(Hear("click"));
    button->onDoubleClick.Add(Hear("double"));
    button->onPress.Add(Hear("press"));
  }

  Handle<UIButtonSuper> button = AddElement("Button")->AddComponent<UIButtonSuper>();
};

// The listener is notified before the button raises its own click, which waits for a later update.
// The second subscriber throws after "click" has been noted. If the button kept the click pending
// because of that, the ten steps would note the word again.
TEST_F(UIButtonSuperTest, RaisesAClickOnceAndFromItsUpdate) {
  EventTriggerListener::Get(button->Owner())->OnClick = Hear("notified");
  button->onClick.Add([] { throw std::runtime_error("listener"); });
  Tap();
  Step(10);
  EXPECT_EQ(Heard(), "notified click");
}

TEST_F(UIButtonSuperTest, GroupsTheTapsOfOneInterval) {
  // Each row sets the three switches and a number of taps. Two taps become one "double" rather
  // than two clicks, and where double clicks are off but long presses are on, they raise nothing
  // at all. A single tap also raises nothing when only double clicks are allowed.
  const struct {
    bool canClick, canDoubleClick, canLongPress;
    int taps;
    std::string raised;
  } cases[] = {{true, true, false, 1, "click"}, {true, true, false, 2, "double"},
               {true, false, true, 1, "click"}, {true, false, true, 2, ""},
               {false, true, false, 1, ""},     {false, false, false, 1, ""}};
  for (const auto& [canClick, canDoubleClick, canLongPress, taps, raised] : cases) {
    button->m_CanClick = canClick;
    button->m_CanDoubleClick = canDoubleClick;
    button->m_CanLongPress = canLongPress;
    for (int i = 0; i < taps; ++i) Tap();
    Step();
    // Right after the taps the button can't know yet whether another will follow, so nothing may
    // have been raised. The answer has to come within the next 100 ms.
    EXPECT_EQ(Heard(), "");
    StepFor(100ms);
    EXPECT_EQ(Heard(), raised);
  }
}

// With the time scale at 0.5, nothing is raised in the first 1900 ms. The three steps that follow
// end at 2100, 2300 and 2500 ms, and each raises a press, or just the first one if
// m_ResponseOnceByPress is set. This is run with the finger lifted both on and off the button.
TEST_F(UIButtonSuperTest, ALongPressUsesUpItsOwnClickAndNoOther) {
  button->m_CanLongPress = true;
  Engine::Clock().SetTimeScale(0.5f);
  for (const bool once : {false, true}) {
    for (const Vector2 releasedAt : {INSIDE, OUTSIDE}) {
      button->m_ResponseOnceByPress = once;
      Down();
      StepFor(1900ms);
      EXPECT_EQ(Heard(), "");
      Step(3, 200ms);
      EXPECT_EQ(Heard(), once ? "press" : "press press press");
      Move(FINGER, releasedAt);
      EXPECT_EQ(button->IsDownExit(), releasedAt == OUTSIDE);
      // Drops the presses that a repeating button may have raised during the move, so that the
      // check after the release sees only what the release caused.
      Heard();
      Up(FINGER, releasedAt);
      StepFor(1s);
      EXPECT_EQ(Heard(), "");

      // A fresh tap must click again, which shows that the mark left by the long press ended with
      // its own release.
      Tap();
      StepFor(1s);
      EXPECT_EQ(Heard(), "click");
    }
  }
}

TEST_F(UIButtonSuperTest, IgnoresTheRightButtonAndASecondFinger) {
  Down(RIGHT_BUTTON);
  EXPECT_FALSE(button->IsDown());
  Up(RIGHT_BUTTON);

  // The first finger owns the button until it lifts: a tap by a second one changes neither
  // FingerId nor the dragging state. Lifting the first finger outside then raises no click.
  Down(FINGER);
  Tap(SECOND_FINGER);
  EXPECT_TRUE(button->IsDraging());
  EXPECT_EQ(button->FingerId(), FINGER);
  Up(FINGER, OUTSIDE);
  Step(10);
  EXPECT_FALSE(button->IsDraging());
  EXPECT_EQ(Heard(), "");

  // The second finger still counts for nothing once the first has lifted.
  for (const bool canDoubleClick : {false, true}) {
    // With double clicks on, a release of the second finger that was counted would turn the result
    // into "double". With them off, it could add a second "click".
    button->m_CanDoubleClick = canDoubleClick;
    Down(FINGER);
    Down(SECOND_FINGER);
    Up(FINGER);
    Up(SECOND_FINGER);
    StepFor(1s);
    EXPECT_EQ(Heard(), "click");
  }
}

// The finger lifts while the button is disabled. If the button still believed it was held once
// enabled again, the two seconds that follow would raise a press.
TEST_F(UIButtonSuperTest, ForgetsAFingerThatLeftWhileItWasDisabled) {
  button->m_CanLongPress = true;
  Down();
  button->SetEnabled(false);
  Up();
  button->SetEnabled(true);
  StepFor(2s);
  EXPECT_EQ(Heard(), "");
}

TEST_F(UIButtonSuperTest, ForwardsDragsAndPlaysTheSoundsThatItHasCellsFor) {
  // A sound component that has no groups yet.
  Object::Destroy(GameModule::Sound());
  Add<SoundComponent>();
  // GameModule has to be shut down and initialised again after the swap, so that
  // GameModule::Sound() gives the new component and not the destroyed one.
  GameModule::Instance().Shutdown();
  GameModule::InitFrameWorkComponents();

  // The drag callbacks are assigned and so hold one function each, unlike onClick, to which
  // listeners are added.
  button->onBeginDrag = Hear("begin");
  button->onDrag = Hear("drag");
  button->onEndDrag = Hear("end");
  button->m_ButtonUISounds.push_back({ButtonSoundAssetType::Native, ButtonSoundType::Up, "up"});
  Down();
  Move(FINGER, {120, 100});
  // Neither the press nor the move has a sound to play, so the group must not exist yet. It
  // appears with the first sound that is played, on release.
  EXPECT_FALSE(GameModule::Sound()->HasSoundGroup("UISound"));
  Up(FINGER, {120, 100});
  // The finger has moved but is lifted while still on the button, so the drag ends and the click
  // is raised as well.
  EXPECT_EQ(Heard(), "begin drag end click");

  const SoundGroup* group = GameModule::Sound()->GetSoundGroup("UISound");
  ASSERT_NE(group, nullptr);
  // The Up entry added above plays first, from the Native folder. The click sound follows from the
  // Hotfix folder, though this test adds no entry for it.
  ASSERT_EQ(group->Sounds().size(), 2u);
  EXPECT_EQ(group->Sounds()[0].assetName, "Assets/GameMain/AssetsNative/Sound/UISound/up.mp3");
  EXPECT_EQ(group->Sounds()[1].assetName, "Assets/GameMain/AssetsHotfix/Sound/UISound/ui_click_button.mp3");
}

/// A button with a long press, a listener and a repeating press on one object, fed the window's own events.
class LostReleaseTest : public PointerTest {
 protected:
  static constexpr Vector2 SCREEN{1000, 1000};

  LostReleaseTest() {
    button->m_CanLongPress = true;
    button->onClick.Add(Hear("click"));
    button->onPress.Add([this] { ++presses; });
    EventTriggerListener::Get(button->Owner())->OnClick = Hear("listener");
    PointerLongPress::Get(button->Owner())->onClick().Add(Hear("short"));
    PointerLongPress::Get(button->Owner())->onLongPress().Add([this](int) { ++presses; });
  }

  // Steps once after each event, so a press and its release never fall into the same frame.
  void Feed(const SDL_Event& event) {
    feed.Report(event, SCREEN, 1);
    Step();
  }

  /// At INSIDE: a finger that SDL knows by that id, or else the left mouse button.
  void Press(bool down, std::optional<SDL_FingerID> finger) {
    // SDL counts y from the top and the engine from the bottom, so y is flipped. Finger positions
    // are also fractions of the screen: a point at 100, 100 becomes 0.1, 0.9 for a finger and 100,
    // 900 for the mouse.
    if (finger) {
      Feed({.tfinger = {.type = down ? SDL_FINGERDOWN : SDL_FINGERUP,
                        .touchId = 3,
                        .fingerId = *finger,
                        .x = INSIDE.x / SCREEN.x,
                        .y = 1 - INSIDE.y / SCREEN.y}});
    } else {
      Feed({.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                       .button = SDL_BUTTON_LEFT,
                       .x = static_cast<Sint32>(INSIDE.x),
                       .y = static_cast<Sint32>(SCREEN.y - INSIDE.y)}});
    }
  }

  Handle<UIButtonSuper> button = AddElement("Button")->AddComponent<UIButtonSuper>();
  PointerFeed feed;
  int presses = 0;
};

// Each loss comes in the middle of a long press, for a finger and for the mouse. Afterwards
// nothing may still count as held, no press may repeat and no click may be raised. Three taps must
// then each give one complete set of words, so no remains of the lost press may swallow or double
// the first of them.
TEST_F(LostReleaseTest, APressWhoseReleaseNeverComesEndsWithoutAClickAndTheNextTapClicks) {
  const SDL_Event losses[] = {{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                              {.type = SDL_APP_WILLENTERBACKGROUND},
                              {.type = SDL_APP_DIDENTERBACKGROUND}};
  SDL_FingerID fingers = 100;  // never used twice, as on a touch screen
  for (const bool mouse : {false, true}) {
    for (const SDL_Event& loss : losses) {
      const auto finger = [&]() -> std::optional<SDL_FingerID> {
        return mouse ? std::nullopt : std::optional(++fingers);
      };
      Press(true, finger());
      StepFor(2s);
      // Reads the count and resets it in one go, so the check after the loss counts only presses
      // raised since then.
      EXPECT_GT(std::exchange(presses, 0), 0);
      Feed(loss);
      StepFor(2s);
      EXPECT_EQ(presses, 0) << mouse << " " << loss.type;
      EXPECT_FALSE(button->IsDown());
      EXPECT_FALSE(Engine::Input().IsMouseButtonHeld(0));
      EXPECT_THAT(Engine::Input().Touches(), IsEmpty());
      EXPECT_EQ(Heard(), "");

      for (int tap = 0; tap < 3; ++tap) {
        // The id is kept in a variable because every call of finger() gives a new one, and the
        // release must carry the same id as its press.
        const std::optional<SDL_FingerID> next = finger();
        Press(true, next);
        Press(false, next);
        StepFor(1s);
        EXPECT_EQ(Heard(), "listener short click") << mouse << " " << loss.type;
      }
    }
  }
}

using EventTriggerListenerTest = PointerTest;

// "entry" is in none of the expected strings: the listener's own callbacks run in place of the
// entries, even for the same kind of event.
TEST_F(EventTriggerListenerTest, ForwardsEveryNotificationInPlaceOfTheEntries) {
  const Element element = AddElement("Card");
  const auto listener = EventTriggerListener::Get(element);
  listener->entries[EventTrigger::Kind::Down].Add(Hear("entry"));
  listener->OnEnter = Hear("enter");
  listener->OnDown = Hear("down");
  listener->OnUp = Hear("up");
  listener->OnClick = Hear("click");
  listener->OnExit = Hear("exit");
  listener->OnDragBegin = Hear("begin");
  listener->OnDragEvent = Hear("drag");
  listener->OnDragEnd = Hear("end");
  listener->OnSelectEvent = Hear("select");
  EventTriggerListener::Get(element)->OnUpdateSelect = Hear("selected");
  // The slot stands at OUTSIDE, where the drag below ends, so it receives the drop. The drop is
  // noted after the card's "up" and before its "end".
  EventTriggerListener::Get(AddElement("Slot", OUTSIDE))->OnDropEvent = [&](const Element& slot,
                                                                            const PointerEventData& pointer) {
    Hear(pointer.dragged->Name() + ">" + slot->Name())();
  };

  Tap();
  EXPECT_EQ(Heard(), "enter down up click exit");
  Down();
  Up(FINGER, OUTSIDE);
  EXPECT_EQ(Heard(), "enter down exit begin drag up Card>Slot end");

  // The second finger stays down elsewhere during the tap, and the card then gets its down and up
  // but no click.
  Down(SECOND_FINGER, OUTSIDE);
  Tap();
  EXPECT_EQ(Heard(), "enter down up exit");

  // Selecting notifies once, and after that each of the two steps notifies again.
  EventSystem::Current()->SetSelected(element);
  Step(2);
  EXPECT_EQ(Heard(), "select selected selected");
}

TEST_F(EventTriggerListenerTest, WarnsOfAnAbsentObject) {
  ClearLog();
  EXPECT_FALSE(EventTriggerListener::Get(nullptr));
  EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre(testing::HasSubstr("EventTriggerListener.Get")));
}

using DragHandlerTest = PointerTest;

// The child's drag ends at 130, 90, which is 30, -10 from the middle of the 200 by 200 screen. The
// camera's scale of 2 makes that 60, -20, and z is 0 because the point is given in the parent's
// own space, although the canvas stands at z 50. The root has no parent, so it reports the plain
// screen position 330, 90.
TEST_F(DragHandlerTest, ReportsPointsInItsParentsPlaneOrElseOnTheScreen) {
  const auto camera = Add<Camera>();
  camera->screenSize = {200, 200};
  camera->Owner()->GetTransform()->local.scale = {2, 2, 2};
  canvas->camera = camera;
  canvas->Owner()->GetTransform()->local.position.z = 50;
  const Element child = AddElement("Child", {});
  const Element root = AddElement("Root", {400, 0});
  root->GetTransform()->SetParent(nullptr, false);
  root->AddComponent<Canvas>()->camera = camera;

  std::vector<Vector3> points;
  const auto record = [&](Vector3 point, const PointerEventData&) { points.push_back(point); };
  for (const Element& element : {child, root}) {
    DragHandler::Get(element)->onBeginDrag().Add(record);
    DragHandler::Get(element)->onDrag().Add(record);
    DragHandler::Get(element)->onEndDrag().Add(record);
  }
  // Begin, drag and end all report the release point, since the pointer moves there in one go. The
  // points are taken out on return, so each drag starts with an empty list.
  const auto drag = [&](int pointer, Vector2 from) {
    Down(pointer, from);
    Up(pointer, from + Vector2{30, -10});
    return std::exchange(points, {});
  };

  EXPECT_EQ(drag(FINGER, {100, 100}), std::vector(3, Vector3{60, -20, 0}));
  EXPECT_EQ(drag(MOUSE, {300, 100}), std::vector(3, Vector3{330, 90, 0}));
  EXPECT_THAT(drag(RIGHT_BUTTON, {100, 100}), ElementsAre());
}

class PointerLongPressTest : public PointerTest {
 protected:
  PointerLongPressTest() {
    press->onClick().Add(Hear("click"));
    press->onLongPress().Add([this](int count) { counts.push_back(count); });
  }

  Handle<PointerLongPress> press = PointerLongPress::Get(AddElement("More"));
  std::vector<int> counts;
};

// The first long step only starts the long press and reports nothing, so the eight short steps
// give the eight counts. The later steps of one second add 5, 6 and 9, then just 4, because the
// count stops at 25. At the cap it is still reported on each step.
TEST_F(PointerLongPressTest, CountsEverFasterUpToItsCap) {
  Down();
  Step(1, 1s);
  Step(8, 50ms);
  EXPECT_THAT(counts, ElementsAre(0, 0, 0, 0, 0, 0, 1, 1));
  counts.clear();
  Step(5, 1s);
  EXPECT_THAT(counts, ElementsAre(6, 12, 21, 25, 25));
  Up();
  EXPECT_EQ(Heard(), "");

  counts.clear();
  // A new press counts from the start again, not from 25, and leaving the object ends the counting
  // although the finger is still down.
  Down();
  Step(2, 1s);
  Move(FINGER, OUTSIDE);
  Step(2, 1s);
  EXPECT_THAT(counts, ElementsAre(4));
}

TEST_F(PointerLongPressTest, WithoutAnIntervalItReportsOnceAndAShortPressIsAClick) {
  // The third argument is the cap, and the last one, 0, switches off the repetition. Two holds of
  // three seconds then give a single report of 0, because the right button is ignored. It is
  // ignored for clicks too: three taps give one.
  press->SetLongPressParam(0.5f, 1, 9, 4, 0);
  EXPECT_EQ(press->maxValue, 9);
  for (const int pointer : {MOUSE, RIGHT_BUTTON}) {
    Down(pointer);
    StepFor(3s);
    Up(pointer);
  }
  EXPECT_THAT(counts, ElementsAre(0));

  Tap(RIGHT_BUTTON);
  Tap(MOUSE);
  Tap(RIGHT_BUTTON);
  EXPECT_EQ(Heard(), "click");
}

}  // namespace
}  // namespace NkTest
