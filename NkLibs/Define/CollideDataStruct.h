#pragma once

#include "NkLibs/Define/Vector2Int.h"

namespace NkLibs {

struct CollideDataStruct {
  Vector2Int position;
  int collideType = 0;
};

}  // namespace NkLibs
