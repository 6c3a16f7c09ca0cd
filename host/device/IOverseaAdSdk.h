#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/device/AdNotice.h"

namespace NkHost {

/// The oversea channel's ad mediation. It notifies on the main thread, after the call has returned.
class IOverseaAdSdk {
 public:
  struct Configuration {
    bool initialized = false;
  };

  virtual ~IOverseaAdSdk() = default;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize(const std::vector<std::string>& adUnits) = 0;

  /// Ends in `loaded` or `loadFailed`.
  virtual void LoadRewardedAd(const std::string& adUnit) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnit) = 0;
  /// Ends in `displayFailed`, or in `displayed` and later `hidden`. A reward comes before `hidden`.
  virtual void ShowRewardedAd(const std::string& adUnit, const std::optional<std::string>& placement,
                              const std::optional<std::string>& customData) = 0;

  NkBase::ListenerList<std::optional<Configuration>> initialized;
  AdListeners loaded, loadFailed, displayed, displayFailed, clicked, revenuePaid, hidden, rewardReceived;
};

}  // namespace NkHost
