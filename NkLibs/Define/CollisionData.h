#pragma once

#include <string>
#include <utility>

#include "NkLibs/Fix64/fixV2.h"

namespace NkLibs {

/// The boxes by which a unit collides and is seen.
struct CollisionData {
  /// All zeros, unlike a record that is given a code.
  CollisionData() = default;
  explicit CollisionData(std::string unitCode)
      : code(std::move(unitCode)),
        collisionOffset(0, 1),
        collisionSize(1, 2),
        viewOffset(0, 1),
        viewSize(1, 2) {}

  std::string code;
  fixV2 collisionOffset;
  fixV2 collisionSize;
  fixV2 viewOffset;
  fixV2 viewSize;
};

}  // namespace NkLibs
