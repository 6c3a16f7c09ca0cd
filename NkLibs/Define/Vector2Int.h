#pragma once

#include "NkLibs/Fix64/Wrapping.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

struct Vector2Int {
  int x = 0;
  int y = 0;

  static constexpr Vector2Int zero() { return {}; }

  bool operator==(const Vector2Int&) const = default;
  constexpr int GetHashCode() const { return Wrapping::Multiply(x, 65599) ^ y; }
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::Vector2Int> : NkBase::HashByCode {};
