/*
 * Shows rewarded ads through the oversea ad SDK. InitSDK subscribes and starts the SDK; success
 * sets isInitSdk, which lets requests through, and loads a first ad. A request shows the ready ad
 * or waits in loadRewardCB for a load. ShowRewarded then hands its caller to showRewardVideoDone,
 * where the reward, hidden and display-failure notices settle it.
 */
#include "platform/ads/OverseaAdReward.h"

#include "NkLibs/NkVersion.h"
#include "host/device/Device.h"
#include "platform/config/PublisherSettings.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace Rv3::SDK {

using NkHost::AdNotice;
using NkHost::Device;

namespace {

constexpr std::string_view TAG = "[OverseaAds]";

// Outside an online build the test unit wins, whatever IsAudit says; online, IsAudit chooses
// between the audit and the online unit.
const std::string& ChooseAdUnit() {
  const PublisherSettings::OverseaAds& account = PublisherSettings::Get().overseaAds;
  if (!NkLibs::NkVersion::IsOnline) return account.testAdId;
  return PlatformLoginManager::Instance().IsAudit() ? account.auditAdId : account.onlineAdId;
}

}  // namespace

// AdId() gives the test unit until InitSDK has chosen one.
OverseaAdReward::OverseaAdReward() : adId(PublisherSettings::Get().overseaAds.testAdId) {}

std::array<OverseaAdReward::Subscription, 8> OverseaAdReward::Subscriptions() {
  NkHost::IOverseaAdSdk& sdk = Device::OverseaAds();
  return {{{&sdk.loaded, {this, &OverseaAdReward::OnLoaded}},
           {&sdk.loadFailed, {this, &OverseaAdReward::OnLoadFailed}},
           {&sdk.displayed, {this, &OverseaAdReward::OnDisplayed}},
           {&sdk.clicked, {this, &OverseaAdReward::OnClicked}},
           {&sdk.revenuePaid, {this, &OverseaAdReward::OnRevenuePaid}},
           {&sdk.hidden, {this, &OverseaAdReward::OnHidden}},
           {&sdk.displayFailed, {this, &OverseaAdReward::OnDisplayFailed}},
           {&sdk.rewardReceived, {this, &OverseaAdReward::OnRewardReceived}}}};
}

void OverseaAdReward::InitSDK(const std::vector<std::string>& args) {
  const std::string& uid = args.at(0);
  adId = ChooseAdUnit();
  SdkLog::Debug("[SDK]{0}初始化sdk,uid={1}", TAG, uid);

  NkHost::IOverseaAdSdk& sdk = Device::OverseaAds();
  sdk.SetUserId(uid);
  sdk.SetSdkKey(PublisherSettings::Get().overseaAds.sdkKey);
  sdk.initialized.Add({this, &OverseaAdReward::OnSdkInitialized});
  for (const auto& [listeners, handler] : Subscriptions()) listeners->Add(handler);
  // Last, so that notices raised while the SDK starts find their listeners.
  sdk.Initialize({adId});
}

void OverseaAdReward::Dispose() {
  if (!isInitSdk) return;
  for (const auto& [listeners, handler] : Subscriptions()) listeners->Remove(handler);
}

void OverseaAdReward::ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId) {
  if (!isInitSdk) return NkHost::Log::Error("[SDK]{0} 广告SDK没有初始化成功就请求广告", TAG);
  // Say the ad on screen was asked for at 1 and another loaded at 2: this request arrives at 3,
  // and TryAwait lets it replace a caller who still waits. Had nothing loaded in between, it would
  // be told FAIL.
  const PendingAd::Arrival arrival = showRewardVideoDone.Arrive();
  if (Device::OverseaAds().IsRewardedAdReady(adId)) return ShowRewarded(std::move(action), goodsId, arrival);

  SdkLog::Debug("[SDK]{0}isReady=false没有广告了，请求新的广告", TAG);
  LoadRewardedAd([this, action, goodsId, arrival](bool loaded) {
    if (loaded) {
      ShowRewarded(action, goodsId, arrival);
    } else if (action) {
      action(ADState::LOAD_FAIL);
    }
  });
}

void OverseaAdReward::OnInitFinish(bool success) {
  SdkLog::Debug("[SDK]{0}初始化sdk,success={1}", TAG, success);
  isInitSdk = success;
  // Nobody waits for this load; it is there to have an ad ready for a later request.
  if (success) LoadRewardedAd(nullptr);
}

void OverseaAdReward::LoadRewardedAd(NkBase::Action<bool> callback) {
  loadRewardCB.Await(std::move(callback));
  Device::OverseaAds().LoadRewardedAd(adId);
}

void OverseaAdReward::ShowRewarded(NkBase::Action<ADState> action, std::int32_t goodsId,
                                   PendingAd::Arrival arrival) {
  if (!showRewardVideoDone.TryAwait(std::move(action), arrival)) return;
  // A goodsId of 12 goes along as "12", and 0 as no value at all.
  const auto customData = goodsId >= 1 ? std::optional(std::to_string(goodsId)) : std::nullopt;
  Device::OverseaAds().ShowRewardedAd(adId, std::nullopt, customData);
}

void OverseaAdReward::OnSdkInitialized(
    const std::optional<NkHost::IOverseaAdSdk::Configuration>& configuration) {
  OnInitFinish(configuration && configuration->initialized);
}

void OverseaAdReward::OnLoaded(const AdNotice&) {
  SdkLog::Debug("{0}广告加载成功", TAG);
  // Comes before Answer, which may show the ad at once, and TryAwait clears the load mark for a
  // new show. The other way round, this load would be stamped after that show began, and the next
  // request could take the ad on screen to be gone.
  showRewardVideoDone.OnLoaded();
  loadRewardCB.Answer(true);
}

void OverseaAdReward::OnLoadFailed(const AdNotice&) {
  SdkLog::Debug("{0}广告加载失败", TAG);
  loadRewardCB.Answer(false);
}

void OverseaAdReward::OnDisplayed(const AdNotice&) { SdkLog::Debug("{0}displayed", TAG); }

void OverseaAdReward::OnClicked(const AdNotice&) { SdkLog::Debug("{0}clicked", TAG); }

void OverseaAdReward::OnRevenuePaid(const AdNotice&) { SdkLog::Debug("{0}revenue paid", TAG); }

void OverseaAdReward::OnHidden(const AdNotice&) {
  SdkLog::Debug("{0}广告隐藏", TAG);
  // After a reward the caller has already had FINISH, so this close tells nobody; without one it
  // tells FAIL.
  showRewardVideoDone.OnClosed();
}

void OverseaAdReward::OnDisplayFailed(const AdNotice&) {
  SdkLog::Debug("{0}广告展示失败", TAG);
  showRewardVideoDone.OnDisplayFailed();
}

void OverseaAdReward::OnRewardReceived(const AdNotice& notice) {
  SdkLog::Debug("[SDK]{0}奖励获取到了：{1}", TAG, notice.detail);
  showRewardVideoDone.OnRewarded();
}

}  // namespace Rv3::SDK
