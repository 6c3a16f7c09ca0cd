#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/device/AdNotice.h"
#include "platform/ads/PendingAd.h"
#include "platform/ads/PendingLoad.h"
#include "platform/config/PublisherSettings.h"

namespace Rv3::SDK {

/// The inland channels' ads. It loads one only when asked to show one.
class InlandAdReward final : public IAdRewardInterface {
 public:
  using AppSettings = PublisherSettings::InlandAds;

  const std::string& AdId() const override { return adId; }
  void InitSDK(const std::vector<std::string>& args) override;
  void Dispose() override;
  /// While an earlier request waits for its load, this one is answered with LOAD_FAIL at once. A load that
  /// gets no answer is given up after PendingLoad::LOAD_TIMEOUT, with LOAD_FAIL.
  void ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId) override;

 private:
  using Subscription = std::pair<NkHost::AdListeners*, NkHost::AdListeners::Listener>;

  std::array<Subscription, 5> Subscriptions();
  void OnInitFinish(bool success);
  void LoadReward(NkBase::Action<bool> callback);
  void ShowReward(NkBase::Action<ADState> action, PendingAd::Arrival arrival);

  void OnRewarded(const NkHost::AdNotice&) { showRewardVideoDone.OnRewarded(); }
  void OnLoaded(const NkHost::AdNotice&) {
    showRewardVideoDone.OnLoaded();
    loadRewardCB.Answer(true);
  }
  void OnLoadFailed(const NkHost::AdNotice&) { loadRewardCB.Answer(false); }
  void OnShowFailed(const NkHost::AdNotice&) { showRewardVideoDone.OnDisplayFailed(); }
  void OnClosed(const NkHost::AdNotice&) { showRewardVideoDone.OnClosed(); }

  std::string adId;
  bool isInitSdk = false;
  bool isLoadReward = false;
  PendingAd showRewardVideoDone;
  PendingLoad loadRewardCB;
};

}  // namespace Rv3::SDK
