/*
 * Maps the inland ad interface onto the shared simulated network. Short calls are only recorded
 * here, while loading hands this interface's own callbacks to the network's Load, so both ad SDKs
 * can share one loading routine.
 */
#pragma once

#include "host/device/IInlandAdSdk.h"
#include "sample/device/SimulatedAdNetwork.h"

namespace NkSample {

/// The inland channels' ad SDK. SimulatedAdNetwork scripts it.
class SimulatedInlandAds final : public NkHost::IInlandAdSdk, public SimulatedAdNetwork {
 public:
  void SetCustomUserMap(const Values& attributes) override;
  void Initialize(const std::string& appId) override;
  void SetAutoExpiryCheck(bool enabled) override { Record(enabled ? "AutoExpiry on" : "AutoExpiry off"); }
  void CheckExpiry() override { Record("CheckExpiry"); }
  void SetCustomAdInfo(const std::string& adUnit, const Values& info) override;
  void EnterAdScenario(const std::string& adUnit, const std::string& sceneId) override;
  // The values are dropped and do not reach the record.
  void LoadRewardedVideo(const std::string& adUnit, const Values&) override {
    Load(adUnit, loaded, loadFailed);
  }
  // One flag answers for every ad unit, and asking leaves no record.
  bool IsRewardedVideoReady(const std::string&) override { return adReady; }
  void ShowRewardedVideo(const std::string& adUnit, const std::string& sceneId) override;
};

}  // namespace NkSample
