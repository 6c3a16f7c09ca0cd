#pragma once

#include <any>
#include <string>
#include <string_view>

#include "host/framework/localization/LocalizationManager.h"

namespace NkHost {

/// Reads dictionaries that have a key, a tab and a value on each line. Derive from it for another format.
class DefaultLocalizationHelper {
 public:
  virtual ~DefaultLocalizationHelper() = default;

  /// Adds the text's entries in order. At the first fault it warns and answers false; what it added stays.
  virtual bool ParseData(LocalizationManager& localizationManager, std::string_view text,
                         const std::any& userData);

 protected:
  /// Warns when the manager refuses the entry.
  static bool AddEntry(LocalizationManager& localizationManager, const std::string& key, std::string value);
  static void WarnOfParseFailure(std::string_view reason);
};

}  // namespace NkHost
