#pragma once

#include "NkLibs/Attribute/CompressedFixedValue.h"

namespace NkLibs {

/// What a health bar shows.
struct HealthRecord {
  CompressedFixedValue currentHealth;
  CompressedFixedValue maxHealth;
  fix64 valuePercent;
  int remainHealthBarCount = 0;
};

}  // namespace NkLibs
