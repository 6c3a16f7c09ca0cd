#pragma once

#include <string>

namespace NkHost {

/// Widget trees that are described by a file in the built-in resources.
class UIPackage {
 public:
  /// Chooses among the variants of the items that are created from now on.
  static void SetBranch(std::string branch);
  static const std::string& Branch();
};

}  // namespace NkHost
