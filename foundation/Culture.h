#pragma once

#include <string>

namespace NkBase {

/// How numbers are written for display. `Culture{}` is the invariant culture.
struct Culture {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";

  /// The process's, as std::setlocale chose it.
  static Culture Current();
};

}  // namespace NkBase
