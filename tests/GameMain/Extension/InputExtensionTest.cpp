/*
 * Tests the pointer queries of InputExtension and the example component Foo that follows a held
 * button. The fixture puts named elements under INSIDE, the later one on top, and plays finger and
 * mouse input. A query is true when the topmost hit is a UI element whose name does not match the
 * filter.
 */
#include "GameMain/Scripts/Runtime/Extension/Input/Foo.h"
#include "GameMain/Scripts/Runtime/Extension/Input/InputExtension.h"
#include "tests/support/PointerTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using NkGame::InputExtension;
using InputExtensionTest = PointerTest;

/// Finds its own object everywhere.
struct Backdrop final : Raycaster {
  void Raycast(Vector2, std::vector<RaycastResult>& results) const override { results.push_back({Owner()}); }
};

TEST_F(InputExtensionTest, AnswersForTheTopmostUIElementUnlessItsNameIsFiltered) {
  AddElement("Panel");
  AddElement("Joystick");
  EXPECT_TRUE(InputExtension::Raycast(INSIDE, "Pan"));
  EXPECT_FALSE(InputExtension::Raycast(INSIDE, "Joy"));
  EXPECT_FALSE(InputExtension::Raycast(INSIDE, ""));
  EXPECT_FALSE(InputExtension::Raycast(OUTSIDE, "Pan"));

  Down(FINGER);
  Move(MOUSE, OUTSIDE);
  EXPECT_TRUE(InputExtension::IsRaycastUI(Engine::Input().Touches().at(0), "Pan"));
  EXPECT_FALSE(InputExtension::IsMouseRaycastUI("Pan"));
  Move(MOUSE, INSIDE);
  EXPECT_TRUE(InputExtension::IsMouseRaycastUI("Pan"));

  // Backdrop reports a hit on its own object whatever position is asked, so it changes the answer
  // without another named element.
  const auto backdrop = Add<Backdrop>();
  EXPECT_FALSE(InputExtension::Raycast(INSIDE, "Pan"));
  Object::Destroy(backdrop);
  Object::Destroy(EventSystem::Current());
  EXPECT_FALSE(InputExtension::Raycast(INSIDE, "Pan"));
}

TEST_F(InputExtensionTest, TheExampleMovesWhileItsButtonIsHeld) {
  AddElement("Panel");
  const auto foo = Add<Example::Foo>();
  foo->button = 1;
  Down(MOUSE);
  EXPECT_FALSE(foo->canmove);
  // Foo listens to button 1 here, so pressing MOUSE left canmove false and releasing it does not
  // end the move that the right button holds.
  Down(RIGHT_BUTTON);
  Up(MOUSE);
  EXPECT_TRUE(foo->canmove);
  Up(RIGHT_BUTTON);
  EXPECT_FALSE(foo->canmove);
}

}  // namespace
}  // namespace NkTest
