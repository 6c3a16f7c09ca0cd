#pragma once

#include "host/framework/localization/DefaultLocalizationHelper.h"

namespace NkGame {

/// Reads, from dictionaries of several languages, the one of GameModule::Localization:
///
///     <Dictionaries>
///       <Dictionary Language="English"><String Key="Menu.Start" Value="Start"/></Dictionary>
///     </Dictionaries>
class XmlLocalizationHelper final : public NkHost::DefaultLocalizationHelper {
 public:
  bool ParseData(NkHost::LocalizationManager& localizationManager, std::string_view dictionaryString,
                 const std::any& userData) override;
};

}  // namespace NkGame
