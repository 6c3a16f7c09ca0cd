#pragma once

#include "host/framework/localization/DefaultLocalizationHelper.h"

namespace NkGame {

/// Reads, from dictionaries of several languages, the one of GameModule::Localization:
///
///     <Dictionaries>
///       <Dictionary Language="English"><String Key="Menu.Start" Value="Start"/></Dictionary>
///     </Dictionaries>
///
/// A String without a Key or a Value has it empty, as in the JSON form; an empty key is refused.
class XmlLocalizationHelper final : public NkHost::DefaultLocalizationHelper {
 public:
  bool ParseData(NkHost::LocalizationManager& localizationManager, std::string_view dictionaryString,
                 const std::any& userData) override;
};

}  // namespace NkGame
