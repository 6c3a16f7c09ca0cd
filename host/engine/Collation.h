#pragma once

#include <string_view>

namespace NkHost {

/// How people order and match UTF-8 texts in the process's culture, as std::setlocale chose it. For display
/// only. The culture's data is loaded on first use.
class Collation {
 public:
  /// Negative, zero or positive. Letters count before accents, and accents before case: "a", "A", "b".
  static int Compare(std::string_view a, std::string_view b);

  /// Whether the text begins with whole characters that Compare finds equal to the prefix.
  static bool StartsWith(std::string_view text, std::string_view prefix);
};

}  // namespace NkHost
