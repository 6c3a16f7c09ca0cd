#pragma once

#include "host/engine/Sprite.h"
#include "host/engine/widgets/Graphic.h"

namespace NkHost {

/// A UI element's sprite, which it does not own.
class Image final : public Graphic {
 public:
  Handle<Sprite> sprite;
};

}  // namespace NkHost
