#pragma once

#include "NkLibs/Fix64/fix64.h"

namespace NkLibs {

/// What a kind of attribute starts from.
struct AttrBaseValue {
  fix64 defaultValue;
  fix64 maxValue;
  fix64 minValue;
};

}  // namespace NkLibs
