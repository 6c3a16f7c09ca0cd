#pragma once

#include <stdexcept>

namespace NkHost {

/// A failure that the game framework reports.
struct FrameworkError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace NkHost
