#pragma once

#include <string>
#include <variant>
#include <vector>

#include "host/engine/Texture2D.h"
#include "host/ui/Label.h"
#include "host/ui/Shape.h"

namespace NkHost {

class Stage;

/// What the screen shows, as plain values: two equal lists look the same, so nothing has to report changes.
struct DrawList {
  struct Text {
    std::string text;
    TextStyle style;

    friend bool operator==(const Text&, const Text&) = default;
  };

  struct Item {
    std::variant<ShapeStyle, Text, Handle<Texture2D>> content;
    /// In design units, from the stage's top left corner.
    Vector2 position, size;
    Color tint;

    friend bool operator==(const Item&, const Item&) = default;
  };

  /// The sprites below the stage's camera, which are drawn upright whatever their rotation, then the widgets.
  static DrawList Of(const Stage& stage);

  /// Pixels per design unit.
  float scale = 1;
  /// From the back to the front.
  std::vector<Item> items;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace NkHost
