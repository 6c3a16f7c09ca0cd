#pragma once

#include <string_view>

#include "host/engine/input/InputState.h"

namespace NkGame {

/// Tells whether a screen point lies over the UI. Main thread only.
struct InputExtension {
  /// Whether the topmost object there is a UI element whose name does not begin with the prefix, as the
  /// current culture sees it. Always false for an empty prefix, and without an event system.
  static bool Raycast(NkHost::Vector2 position, std::string_view filterPrefix);

  static bool IsRaycastUI(const NkHost::Touch& touch, std::string_view filter);
  static bool IsMouseRaycastUI(std::string_view filter);
};

}  // namespace NkGame
