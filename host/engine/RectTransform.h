#pragma once

#include "host/engine/Transform.h"

namespace NkHost {

/// The transform of a UI element: a rectangle in its own x-y plane, centred on its position.
class RectTransform final : public Transform {
 public:
  Vector2 size{100, 100};
};

}  // namespace NkHost
