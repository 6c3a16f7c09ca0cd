#pragma once

#include "host/framework/localization/DefaultLocalizationHelper.h"

namespace NkGame {

/// Reads dictionaries of one language each:
///
///     [{"Key": "Menu.Start", "Value": "Start"}]
class JsonLocalizationHelper final : public NkHost::DefaultLocalizationHelper {
 public:
  struct LanguageKeyValue {
    std::string Key;
    std::string Value;
  };

  /// A text that does not parse adds nothing.
  bool ParseData(NkHost::LocalizationManager& localizationManager, std::string_view rawString,
                 const std::any& userData) override;
};

}  // namespace NkGame
