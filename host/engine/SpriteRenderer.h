#pragma once

#include "host/engine/Color.h"
#include "host/engine/Component.h"
#include "host/engine/Sprite.h"

namespace NkHost {

/// Shows a sprite, tinted, centred on its scene object. One unit of the scene is one pixel of the sprite.
class SpriteRenderer final : public Component {
 public:
  Handle<Sprite> sprite;
  Color color;
};

}  // namespace NkHost
