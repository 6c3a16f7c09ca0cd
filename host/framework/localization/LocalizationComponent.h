#pragma once

#include <any>
#include <memory>
#include <string>

#include "host/engine/SystemLanguage.h"
#include "host/engine/TextAsset.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/localization/DefaultLocalizationHelper.h"

namespace NkHost {

/// The dictionaries of the game logic.
class LocalizationComponent final : public FrameworkComponent {
 public:
  /// The helper is looked up in HelperRegistry. Without one the default helper reads the dictionaries.
  explicit LocalizationComponent(const std::string& helperName = {});

  /// The device's at first. Changing it leaves the texts as they are.
  SystemLanguage Language() const { return m_Language; }
  void SetLanguage(SystemLanguage language) { m_Language = language; }

  LocalizationManager& Manager() { return m_Manager; }

  /// Adds a dictionary's texts, and fires LoadDictionarySuccessEventArgs or LoadDictionaryFailureEventArgs.
  void ReadData(const TextAsset& dictionary, const std::any& userData = {});

 private:
  SystemLanguage m_Language;
  LocalizationManager m_Manager;
  std::shared_ptr<DefaultLocalizationHelper> m_Helper;
};

}  // namespace NkHost
