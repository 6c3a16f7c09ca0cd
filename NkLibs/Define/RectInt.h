#pragma once

#include "NkLibs/Define/Vector2Int.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const RectInt&) const = default;
  constexpr int GetHashCode() const {
    return Vector2Int{Vector2Int{x, y}.GetHashCode(), Vector2Int{width, height}.GetHashCode()}.GetHashCode();
  }
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::RectInt> : NkBase::HashByCode {};
