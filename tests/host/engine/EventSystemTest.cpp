/*
 * Feeds mouse and finger input to the event system and checks what a point hits, how a button is
 * highlighted and which handlers run. Handlers made by Hear each add a word to a record, and Heard
 * returns that record and empties it, so each check covers what happened since the one before. The
 * exact strings therefore also prove which events did not come.
 */
#include <stdexcept>

#include "host/engine/widgets/CanvasButton.h"
#include "host/engine/widgets/EventTrigger.h"
#include "tests/support/PointerTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using testing::ElementsAre;
using Kind = EventTrigger::Kind;

class EventSystemTest : public PointerTest {
 protected:
  static std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::Current()->RaycastAll({.position = point})) {
      names.push_back(hit.object->Name());
    }
    return names;
  }

  Handle<CanvasButton> AddButton(const Element& element) {
    const auto button = element->AddComponent<CanvasButton>();
    button->onClick.Add(Hear("click"));
    return button;
  }
};

TEST_F(EventSystemTest, RaycastsTopmostFirst) {
  const Element panel = AddElement("Panel");
  AddElement("Child", {}, panel);
  // Its own canvas puts Newer above Sibling, although Sibling is added later.
  const auto newer = AddElement("Newer")->AddComponent<Canvas>();
  const Element sibling = AddElement("Sibling");
  EXPECT_THAT(NamesAt(INSIDE), ElementsAre("Newer", "Sibling", "Child", "Panel"));
  EXPECT_THAT(NamesAt({151, 100}), ElementsAre());

  // Without its image an element is no longer hit itself, but Panel's child still is.
  sibling->GetComponent<Image>()->SetEnabled(false);
  panel->GetComponent<Image>()->SetEnabled(false);
  EXPECT_THAT(NamesAt(INSIDE), ElementsAre("Newer", "Child"));

  newer->SetEnabled(false);
  // A scale of zero leaves the child no area either, so nothing is hit.
  panel->GetTransform()->local.scale = {0, 0, 0};
  EXPECT_THAT(NamesAt(INSIDE), ElementsAre());
}

TEST_F(EventSystemTest, HitsATurnedRectangleThroughACamera) {
  canvas->camera = Add<Camera>();
  canvas->camera->screenSize = {800, 600};
  // The camera's scale of 2 makes one pixel cover two units. The upright bar, 200 by 20 units,
  // thus reaches 50 pixels up and down from the centre (400, 300) and 5 to each side.
  canvas->camera->Owner()->GetTransform()->local = {.position = {1000, 0, -10}, .scale = {2, 2, 2}};
  const auto bar = AddElement("Bar", {1000, 0})->GetTransform().As<RectTransform>();
  bar->size = {200, 20};
  bar->local.rotation = {{0, 0, 0.70710678f}, 0.70710678f};  // upright

  EXPECT_THAT(NamesAt({400, 349}), ElementsAre("Bar"));
  EXPECT_THAT(NamesAt({400, 351}), ElementsAre());
  EXPECT_THAT(NamesAt({406, 300}), ElementsAre());

  // The bar's plane now runs along the line of sight, so a screen point has no single place on it.
  bar->local.rotation = {{0, 0.70710678f, 0}, 0.70710678f};  // edge on
  EXPECT_FALSE(bar->ProjectScreenPoint({400, 300}, canvas->camera));
}

TEST_F(EventSystemTest, AButtonIsClickedThroughItsChildAndOnlyWhenReleasedOverIt) {
  using enum CanvasButton::Highlight;
  const Element element = AddElement("Button");
  // The label lies on top and takes the hit, but it handles no press, so the press goes to the
  // button above it in the hierarchy.
  AddElement("Label", {}, element);
  const auto button = AddButton(element);

  Move(MOUSE, INSIDE);
  EXPECT_EQ(button->CurrentHighlight(), Hovered);
  Down(MOUSE);
  EXPECT_EQ(button->CurrentHighlight(), Pressed);
  // Released elsewhere, the button stays selected without a click until a tap outside takes the
  // selection away.
  Up(MOUSE, OUTSIDE);
  EXPECT_EQ(button->CurrentHighlight(), Selected);
  Tap(RIGHT_BUTTON);
  Tap(MOUSE, OUTSIDE);
  EXPECT_EQ(button->CurrentHighlight(), Normal);
  EXPECT_EQ(Heard(), "");

  // Reported directly, with no frame run before the release.
  Engine::Input().Report({FINGER, PointerPhase::Down, INSIDE});
  Up();
  EXPECT_EQ(Heard(), "click") << "a tap within one frame";
}

TEST_F(EventSystemTest, DraggingAListTakesThePressFromItsButton) {
  const Element list = AddElement("List");
  AddButton(AddElement("Button", {}, list));
  const auto trigger = list->AddComponent<EventTrigger>();
  trigger->entries[Kind::Down].Add(Hear("down"));
  trigger->entries[Kind::BeginDrag].Add(Hear("begin"));
  trigger->entries[Kind::Drag].Add(Hear("drag"));
  trigger->entries[Kind::EndDrag].Add(Hear("end"));

  Down();
  // At x = 109 the press still counts as a click, while at 110 it becomes a drag and the click is
  // lost.
  Up(FINGER, {109, 100});
  EXPECT_EQ(Heard(), "click");

  Down();
  Move(FINGER, {110, 100});
  // Frames without movement add no drag events.
  Step(3);
  Up();
  // The list never hears "down", because its button handles the press.
  EXPECT_EQ(Heard(), "begin drag drag end");
}

TEST_F(EventSystemTest, EndsAPressWhoseReleaseItMissedOrThatWasCancelledWithoutAClick) {
  const Handle<EventSystem> events = EventSystem::Current();
  const auto trigger = AddElement("First")->AddComponent<EventTrigger>();
  trigger->entries[Kind::Up].Add(Hear("up"));
  trigger->entries[Kind::Click].Add(Hear("stale"));
  trigger->entries[Kind::BeginDrag].Add(Hear("begin"));
  trigger->entries[Kind::EndDrag].Add(Hear("end"));
  trigger->entries[Kind::Drop].Add(Hear("drop"));
  trigger->entries[Kind::Exit].Add(Hear("exit"));
  AddButton(AddElement("Second", OUTSIDE));

  for (const int pointer : {FINGER, MOUSE}) {
    Down(pointer);
    // While disabled, the system misses the release, so it has to end the press itself, without a
    // click.
    events->SetEnabled(false);
    Up(pointer);
    events->SetEnabled(true);
    Tap(pointer, OUTSIDE);
    EXPECT_EQ(Heard(), "up exit click") << pointer;

    // A release that still comes counts for nothing, but brings the mouse back over First.
    const std::string back = pointer == MOUSE ? " exit" : "";
    for (const bool drag : {false, true}) {
      Down(pointer);
      // Twenty pixels are enough to begin a drag, which the cancel must then end without a drop.
      if (drag) Move(pointer, INSIDE + Vector2{20, 0});
      Cancel(pointer);
      Up(pointer);
      Tap(pointer, OUTSIDE);
      EXPECT_EQ(Heard(), (drag ? "begin up end exit" : "up exit") + back + " click") << pointer;
    }
  }
}

TEST_F(EventSystemTest, GoesOnWhenAHandlerThrowsOrDestroysItsObject) {
  AddButton(AddElement("Below"));
  const Element above = AddElement("Above");
  const auto trigger = above->AddComponent<EventTrigger>();
  trigger->entries[Kind::Enter].Add([](const PointerEventData&) { throw std::runtime_error("enter"); });
  trigger->entries[Kind::Down].Add([above](const PointerEventData&) { Object::Destroy(above); });
  ClearLog();

  // The error from Enter does not stop Down, which destroys Above. The press ends with it and does
  // not pass to Below.
  Tap();
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(LoggedErrors().size(), 1u);
  Tap();
  EXPECT_EQ(Heard(), "click");
}

}  // namespace
}  // namespace NkTest
