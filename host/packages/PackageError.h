#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace NkHost {

/// A failure of the package system: what it concerns, usually a file, and why.
struct PackageError : std::runtime_error {
  PackageError(std::string_view subject, std::string_view reason)
      : runtime_error("'" + std::string(subject) + "': " + std::string(reason)) {}
};

}  // namespace NkHost
