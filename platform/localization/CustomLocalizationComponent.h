#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "foundation/Format.h"
#include "foundation/SharedListenerList.h"
#include "host/engine/SystemLanguage.h"
#include "host/framework/FrameworkComponent.h"

namespace NkPlatform {

/// A row of a region's launch table.
struct TBLanguageLaunchConfig {
  std::int32_t key = 0;
  std::string text;
};

/// The texts of the launch screens, by id. They are built in, as they are shown before any download.
class CustomLocalizationComponent final : public NkHost::FrameworkComponent {
 public:
  using TextArgs = std::span<const NkBase::FormatArg>;

  /// At first the device's language when that is simplified or traditional Chinese, else English.
  NkHost::SystemLanguage Language() const { return language; }

  /// Switches the UI packages' branch and loads the table of SettingsUtils::lanCode, so call
  /// SettingsUtils::SetLauchLanguage first. There is no table until then, nor when the region's is missing or
  /// malformed, which is logged.
  void SetLanguage(NkHost::SystemLanguage value);

  /// An unknown id is logged and gives an empty text. A text that does not fit the arguments is logged, and
  /// that line is the answer. Without arguments the text is given as it stands.
  std::string GetString(std::int32_t key, TextArgs args) const;

  template <class... Args>
    requires(!std::convertible_to<const Args&, TextArgs> && ...)
  std::string GetString(std::int32_t key, const Args&... args) const {
    return GetString(key,
                     TextArgs(std::array<NkBase::FormatArg, sizeof...(Args)>{NkBase::FormatArg(args)...}));
  }

  /// Raised by SetLanguage. Listeners find the new table loaded.
  NkBase::SharedListenerList<void(NkHost::SystemLanguage)> SwitchLDone;
  /// While it has listeners, the last one answers GetString in place of the table.
  NkBase::SharedListenerList<std::string(std::int32_t, TextArgs)> GetStringEvent;

 private:
  void OnCreate() override;
  void ReloadTable(NkHost::SystemLanguage);

  NkHost::SystemLanguage language = NkHost::SystemLanguage::English;
  std::unordered_map<std::int32_t, TBLanguageLaunchConfig> tBLanguageLaunchConfigs;
};

}  // namespace NkPlatform
