/*
 * Shows rewarded ads through the inland ad SDK. InitSDK picks the account and ad unit and
 * subscribes to the SDK's notices. After a successful OnInitFinish, a request either shows the
 * ready ad or waits in loadRewardCB for a load. ShowReward then hands the caller to
 * showRewardVideoDone, which the later notices answer.
 */
#include "platform/ads/InlandAdReward.h"

#include "NkLibs/NkVersion.h"
#include "host/device/Device.h"
#include "host/device/IInlandAdSdk.h"
#include "host/framework/Log.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace Rv3::SDK {

using NkHost::Device;
using NkHost::IInlandAdSdk;

namespace {

constexpr std::string_view TAG = "[InlandAds]";
constexpr char SCENE_ID[] = "sceneId";

}  // namespace

std::array<InlandAdReward::Subscription, 5> InlandAdReward::Subscriptions() {
  IInlandAdSdk& sdk = Device::InlandAds();
  return {{{&sdk.rewarded, {this, &InlandAdReward::OnRewarded}},
           {&sdk.loaded, {this, &InlandAdReward::OnLoaded}},
           {&sdk.loadFailed, {this, &InlandAdReward::OnLoadFailed}},
           {&sdk.showFailed, {this, &InlandAdReward::OnShowFailed}},
           {&sdk.closed, {this, &InlandAdReward::OnClosed}}}};
}

void InlandAdReward::InitSDK(const std::vector<std::string>& args) {
  // at() throws here when an argument is missing, before any state or the SDK is touched.
  const IInlandAdSdk::Values user{{"user_id", args.at(0)}, {"user_age", args.at(1)}, {"segment_id", "1571"}};
  const PublisherSettings& settings = PublisherSettings::Get();
  const AppSettings& appSettings =
      PlatformLoginManager::Instance().IsTaptap() ? settings.taptapAds : settings.inlandAds;
  adId = NkLibs::NkVersion::IsOnline ? appSettings.onLineAdId : appSettings.testAdId;

  IInlandAdSdk& sdk = Device::InlandAds();
  sdk.SetCustomUserMap(user);
  sdk.Initialize(appSettings.appId);
  sdk.initFinished.Add({this, &InlandAdReward::OnInitFinish});
  for (const auto& [listeners, handler] : Subscriptions()) listeners->Add(handler);
}

void InlandAdReward::Dispose() {
  Device::InlandAds().initFinished.Remove({this, &InlandAdReward::OnInitFinish});
  for (const auto& [listeners, handler] : Subscriptions()) listeners->Remove(handler);
}

void InlandAdReward::ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId) {
  if (!isInitSdk) return NkHost::Log::Error("[SDK]{0} 广告SDK没有初始化成功就请求广告", TAG);

  IInlandAdSdk& sdk = Device::InlandAds();
  const PendingAd::Arrival arrival = showRewardVideoDone.Arrive();
  // Turned away before its goods can replace those of the request that waits for its load, or of the one
  // whose loaded ad is about to be shown.
  if (isLoadReward && !sdk.IsRewardedVideoReady(adId)) {
    if (action) action(ADState::LOAD_FAIL);
    return;
  }
  if (showRewardVideoDone.Refuses(arrival) && sdk.IsRewardedVideoReady(adId)) {
    if (action) action(ADState::FAIL);
    return;
  }

  IInlandAdSdk::Values info;
  // A goodsId of 7 sends CUSTOM_DATA "7"; 0 or less sends an empty map.
  if (goodsId >= 1) info["CUSTOM_DATA"] = std::to_string(goodsId);
  sdk.SetCustomAdInfo(adId, info);
  sdk.EnterAdScenario(adId, SCENE_ID);

  if (sdk.IsRewardedVideoReady(adId)) return ShowReward(std::move(action), arrival);
  isLoadReward = true;
  // The arrival is the one from before the load. If it is 3, this load is stamped 4 at the
  // earliest, which gives TryAwait no ground to drop an earlier caller.
  LoadReward([this, action, arrival](bool loaded) {
    // Cleared before the caller is told, as they may ask for the next ad at once and would be
    // turned away.
    isLoadReward = false;
    if (loaded) {
      ShowReward(action, arrival);
    } else if (action) {
      action(ADState::LOAD_FAIL);
    }
  });
}

void InlandAdReward::OnInitFinish(bool success) {
  isInitSdk = success;
  if (!success) return;
  Device::InlandAds().SetAutoExpiryCheck(false);
  Device::InlandAds().CheckExpiry();
}

void InlandAdReward::LoadReward(NkBase::Action<bool> callback) {
  // The callback waits before the SDK is asked, so that an answer within the call finds it.
  loadRewardCB.Await(std::move(callback));
  Device::InlandAds().LoadRewardedVideo(adId, {});
}

void InlandAdReward::ShowReward(NkBase::Action<ADState> action, PendingAd::Arrival arrival) {
  // On false the caller has already been told FAIL, so nothing is left to do.
  if (!showRewardVideoDone.TryAwait(std::move(action), arrival)) return;
  Device::InlandAds().ShowRewardedVideo(adId, SCENE_ID);
}

}  // namespace Rv3::SDK
