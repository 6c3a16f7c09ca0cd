#pragma once

#include <map>
#include <string>

#include "host/device/AdNotice.h"

namespace NkHost {

/// The inland channels' ad mediation. It notifies on the main thread, after the call has returned.
class IInlandAdSdk {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~IInlandAdSdk() = default;

  virtual void SetCustomUserMap(const Values& attributes) = 0;
  virtual void Initialize(const std::string& appId) = 0;

  /// Whether loaded ads are checked for expiry by themselves.
  virtual void SetAutoExpiryCheck(bool enabled) = 0;
  virtual void CheckExpiry() = 0;

  virtual void SetCustomAdInfo(const std::string& adUnit, const Values& info) = 0;
  virtual void EnterAdScenario(const std::string& adUnit, const std::string& sceneId) = 0;

  /// Ends in `loaded` or `loadFailed`. An option that is not named keeps the SDK's default.
  virtual void LoadRewardedVideo(const std::string& adUnit, const Values& extraOptions) = 0;
  virtual bool IsRewardedVideoReady(const std::string& adUnit) = 0;
  /// Ends in `showFailed` or `closed`. A reward comes before `closed`.
  virtual void ShowRewardedVideo(const std::string& adUnit, const std::string& sceneId) = 0;

  /// Takes whether it succeeded.
  NkBase::ListenerList<bool> initFinished;
  AdListeners rewarded, loaded, loadFailed, showFailed, closed;
};

}  // namespace NkHost
