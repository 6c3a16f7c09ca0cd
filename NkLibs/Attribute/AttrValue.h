#pragma once

#include "NkLibs/Attribute/CompressedFixedValue.h"

namespace NkLibs {

/// The three factors of an attribute's value.
struct AttrValue {
  /// All zeros.
  AttrValue() = default;
  explicit AttrValue(fix64 value) : baseValue(value), increaseValue(1), multiplyValue(1) {}

  bool operator==(const AttrValue&) const = default;
  bool Equals(const AttrValue& other) const { return *this == other; }

  CompressedFixedValue baseValue;
  fix64 increaseValue;  ///< Bonuses add up in this one.
  fix64 multiplyValue;  ///< Bonuses compound in this one.
};

}  // namespace NkLibs
