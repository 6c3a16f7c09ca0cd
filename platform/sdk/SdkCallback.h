#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Delegate.h"

namespace Rv3::SDK {

/// Takes the answer to a request: a text, or nothing.
using SdkCallback = NkBase::Action<std::optional<std::string>>;

/// Takes the outcome of the version request: one of the VersionResult values.
using VersionCallback = NkBase::Action<std::int32_t>;

struct VersionResult {
  static constexpr std::int32_t FAILED = 0;
  static constexpr std::int32_t STORED = 1;
  /// Stored, and the app must be updated.
  static constexpr std::int32_t FORCE_UPDATE = 2;
};

/// How a callback reads in the log.
inline const char* DescribeCallback(const SdkCallback& callback) { return callback ? "SdkCallback" : ""; }

}  // namespace Rv3::SDK
