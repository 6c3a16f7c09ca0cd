/*
 * Maps the oversea ad interface onto the shared simulated network. The user and key are only
 * recorded, while loading passes this interface's callbacks to the network's Load.
 */
#pragma once

#include "host/device/IOverseaAdSdk.h"
#include "sample/device/SimulatedAdNetwork.h"

namespace NkSample {

/// The oversea channel's ad SDK. SimulatedAdNetwork scripts it.
class SimulatedOverseaAds final : public NkHost::IOverseaAdSdk, public SimulatedAdNetwork {
 public:
  void SetUserId(const std::string& userId) override { Record("User " + userId); }
  void SetSdkKey(const std::string& key) override { Record("Key " + key); }
  void Initialize(const std::vector<std::string>& adUnits) override;
  void LoadRewardedAd(const std::string& adUnit) override { Load(adUnit, loaded, loadFailed); }
  // Readiness is one flag for all ad units, whichever one is asked about.
  bool IsRewardedAdReady(const std::string&) override { return adReady; }
  void ShowRewardedAd(const std::string& adUnit, const std::optional<std::string>& placement,
                      const std::optional<std::string>& customData) override;
};

}  // namespace NkSample
