#pragma once

#include <cstdint>

namespace NkHost {

/// What a bundle file that is already on the device must pass before it is used. A download, and a bundle
/// that holds code, is always held to the highest level.
enum class VerifyLevel : std::int32_t {
  Low,     ///< it exists
  Middle,  ///< it has the manifest's size
  High,    ///< and the manifest's SHA-256
};

}  // namespace NkHost
