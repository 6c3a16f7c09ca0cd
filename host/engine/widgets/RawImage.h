#pragma once

#include "host/engine/Texture2D.h"
#include "host/engine/widgets/Graphic.h"

namespace NkHost {

/// A UI element's texture, which it does not own.
class RawImage final : public Graphic {
 public:
  Handle<Texture2D> texture;
};

}  // namespace NkHost
