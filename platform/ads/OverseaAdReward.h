#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/device/IOverseaAdSdk.h"
#include "platform/ads/PendingAd.h"
#include "platform/ads/PendingLoad.h"

namespace Rv3::SDK {

/// The oversea channel's ads. It loads the first one as soon as the SDK has initialised.
class OverseaAdReward final : public IAdRewardInterface {
 public:
  OverseaAdReward();

  const std::string& AdId() const override { return adId; }
  void InitSDK(const std::vector<std::string>& args) override;
  /// Does nothing before the SDK has initialised.
  void Dispose() override;
  /// A later request takes over the load that an earlier one waits for, and the earlier one is told
  /// LOAD_FAIL. A load that gets no answer is given up after PendingLoad::LOAD_TIMEOUT, with LOAD_FAIL.
  void ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId) override;

 private:
  using Subscription = std::pair<NkHost::AdListeners*, NkHost::AdListeners::Listener>;

  std::array<Subscription, 8> Subscriptions();
  void OnInitFinish(bool success);
  void LoadRewardedAd(NkBase::Action<bool> callback);
  void ShowRewarded(NkBase::Action<ADState> action, std::int32_t goodsId, PendingAd::Arrival arrival);

  void OnSdkInitialized(const std::optional<NkHost::IOverseaAdSdk::Configuration>& configuration);
  void OnLoaded(const NkHost::AdNotice&);
  void OnLoadFailed(const NkHost::AdNotice&);
  void OnDisplayed(const NkHost::AdNotice&);
  void OnClicked(const NkHost::AdNotice&);
  void OnRevenuePaid(const NkHost::AdNotice&);
  void OnHidden(const NkHost::AdNotice&);
  void OnDisplayFailed(const NkHost::AdNotice&);
  void OnRewardReceived(const NkHost::AdNotice& notice);

  std::string adId;
  bool isInitSdk = false;
  PendingAd showRewardVideoDone;
  PendingLoad loadRewardCB;
};

}  // namespace Rv3::SDK
