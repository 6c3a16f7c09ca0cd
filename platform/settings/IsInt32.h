#pragma once

#include <cstdint>
#include <utility>

namespace NkPlatform {

/// Whether a JSON value is a whole number that fits. The JSON library itself casts any number unchecked.
template <class Json>
bool IsInt32(const Json& json) {
  if (json.is_number_unsigned()) return std::in_range<std::int32_t>(json.template get<std::uint64_t>());
  return json.is_number_integer() && std::in_range<std::int32_t>(json.template get<std::int64_t>());
}

}  // namespace NkPlatform
