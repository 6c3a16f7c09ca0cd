/*
 * Tells whether a screen position is over a UI element, apart from those whose names start with a
 * given prefix. The touch and mouse forms only supply the position to Raycast.
 */
#include "GameMain/Scripts/Runtime/Extension/Input/InputExtension.h"

#include "host/engine/Collation.h"
#include "host/engine/Engine.h"
#include "host/engine/RectTransform.h"
#include "host/engine/input/EventSystem.h"

namespace NkGame {

using namespace NkHost;

bool InputExtension::Raycast(Vector2 position, std::string_view filterPrefix) {
  const Handle<EventSystem> events = EventSystem::Current();
  if (!events) return false;
  const auto results = events->RaycastAll({.position = position, .pressPosition = position});
  if (results.empty()) return false;
  // Only the topmost hit counts: an exempt element in front gives false even when another element
  // lies behind it.
  const Handle<SceneObject> topmost = results.front().object;
  return topmost->GetTransform().As<RectTransform>() && !Collation::StartsWith(topmost->Name(), filterPrefix);
}

bool InputExtension::IsRaycastUI(const Touch& touch, std::string_view filter) {
  return Raycast(touch.position, filter);
}

bool InputExtension::IsMouseRaycastUI(std::string_view filter) {
  return Raycast(Engine::Input().MousePosition(), filter);
}

}  // namespace NkGame
