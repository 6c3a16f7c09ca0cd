#pragma once

#include "NkLibs/Define/Vector2Int.h"

namespace NkLibs {

/// A position and its kind of collision. Game logic numbers the kinds.
struct CollideDataStruct {
  Vector2Int position;
  int collideType = 0;
};

}  // namespace NkLibs
