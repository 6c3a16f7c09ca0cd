#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NkLibs/Base/Singleton.h"
#include "host/engine/SystemLanguage.h"
#include "platform/ads/IAdRewardInterface.h"
#include "platform/agents/AccountAgent.h"
#include "platform/config/PlatInfoConfig.h"
#include "platform/telemetry/AppConst.h"
#include "platform/telemetry/ITracker.h"
#include "platform/telemetry/LaunchStep.h"

namespace Rv3::SDK {

/// The one way to the publisher's account SDK, and the way the app quits. Main thread only, and only while
/// the engine runs.
///
/// Initialize makes the channel's account agent, and most operations go to that. Before then, and in a build
/// without an SDK, they do nothing and never call back, unless they say otherwise.
class PlatformLoginManager final : public NkLibs::Singleton<PlatformLoginManager> {
  using Agent = SDK::AccountAgent;

 public:
  static constexpr std::string_view EDITOR = "dev";
  static constexpr std::string_view DEV = "dev";
  static constexpr std::string_view PELL_OVERSEA = "pellOversea";
  static constexpr std::string_view WX = "wx";
  static constexpr std::string_view TAPTAP = "taptap";
  /// The kind of channel assumed without an SDK; 1 is oversea.
  static constexpr std::int32_t DEFAULT_CHANNEL = 1;

  /// The build's channel and development flag, read from the device on first use and again while empty.
  std::string Channel() const;
  void SetChannel(std::string_view value);
  std::string DevFlag() const;
  void SetDevFlag(std::string_view value);

  /// These ask the device every time. What cannot be read is "dev" and the empty text.
  static std::string GetChannel();
  std::string GetDEVFlag() const;

  bool IsDev() const { return Channel() == DEV; }
  bool IsEditor() const { return Channel() == EDITOR; }
  /// Whether the build carries the publisher's SDK.
  bool IsInsertSDK() const { return !IsEditor() && !IsDev(); }
  bool IsTaptap() const { return Channel() == TAPTAP; }
  bool IsOversea() const { return IsInsertSDK() ? Channel() == PELL_OVERSEA : DEFAULT_CHANNEL == 1; }
  bool IsPell() const { return Channel() == PELL_OVERSEA || IsTaptap(); }
  bool IsWXMiniGame() const { return Channel() == WX; }
  bool IsTestOnline() const;
  /// Store-review mode.
  bool IsAudit() const { return PlatConfig() && PlatConfig()->IsAudit(); }

  /// Null until Initialize.
  static const std::shared_ptr<NkPlatform::PlatInfoConfig>& PlatConfig() { return s_PlatConfig; }
  static void SetPlatConfig(std::shared_ptr<NkPlatform::PlatInfoConfig> value) {
    s_PlatConfig = std::move(value);
  }
  /// Throws NullReferenceError where PlatConfig is null.
  static NkPlatform::PlatInfoConfig& RequirePlatConfig();

  /// Null without an SDK, and until Initialize or InitADReward.
  Agent* AccountAgent() const { return mAccountAgent.get(); }
  IAdRewardInterface* AdReward() const { return adReward.get(); }
  SDK::AppConst& AppConst() { return appConst; }

  // The launch.

  /// Counts a launch and starts the SDK, then reports that step. `initDone` gets "MAC-UUID"; or nothing,
  /// and at once, when there is no SDK or it has initialised before. `initFailed` hears each answer without a
  /// device identity, with the number of them in a row: the inland SDK then tries again by itself, the
  /// oversea one only on ReInitialize.
  void Initialize(SdkCallback initDone, NkBase::Action<std::int32_t> initFailed = nullptr);
  /// True without an agent.
  bool IsInitilized() const { return !mAccountAgent || mAccountAgent->IsInitilized(); }
  void ReInitialize() { Forward(&Agent::ReInitialize); }
  void OnInitFailed() { Forward(&Agent::OnInitFailed); }

  /// `action` gets the collect-resource record, which is in PlatConfig by then, or the empty text for a
  /// failure. Without an agent it gets nothing, at once.
  void GetCollectRes(SdkCallback action);
  /// Asks the address that GetCollectRes gave. Never answered without an agent.
  void ReqVersionInfo(VersionCallback action) {
    Forward(&Agent::RequestVersionInfo, mClientVersion, std::move(action));
  }
  /// `done` gets the notice record, which is in PlatConfig by then. Without an agent it gets "editor", at
  /// once.
  void GetGameResUrls(SdkCallback done);
  /// Answered once a game server is in PlatConfig, and never if that fails.
  void ReqGateInfo(SdkCallback action);

  /// Without an agent these two quit the engine.
  void CloseApplication();
  void LogOut();

  // Configuration.

  /// The JSON text that the channel's SDK starts from; empty unless IsPell. It holds secrets.
  std::string GetCurrentServerConfig() const;
  /// Puts the launch language's region code in a configuration that has a "LANGUAGE_TYPE".
  static std::string ModifySDKLanguageType(const std::string& config);
  static std::string ConvertSystemLanToRegionCode(NkHost::SystemLanguage language);
  void ChangeSDKLanguage(NkHost::SystemLanguage language) {
    Forward(&Agent::ChangeSDKLanguage, ConvertSystemLanToRegionCode(language));
  }
  /// The server list's entry "QA"; empty without a list. A list that lacks it is an out_of_range.
  static std::string GetReqServerListJson();
  /// The text of "channel.txt" in the app's data folder. Throws filesystem_error when there is none.
  static std::string ReadWindowsChannel();

  // Servers.

  /// `action` waits for the game logic to report success, with a collect-resource record.
  void ChangeSDKServer(SdkCallback action);
  void ChangeSDKServer() { ChangeSDKServer(mOnChangeSdkServer); }
  void OnChangeSDKServerSucc(const std::string& jsonData) {
    Forward(&Agent::OnChangeSDKServerSucc, jsonData);
  }
  void OnChangeSDKServerFail() { Forward(&Agent::OnChangeSDKServerFail); }
  bool IsChangeSDkServerFailed() const { return mAccountAgent && mAccountAgent->IsChangeSDkServerFailed(); }
  void ConnectServerResponse() { Forward(&Agent::ConnectServerResponse, true); }
  void ReConnectServerResponse() { Forward(&Agent::ReConnectServerResponse, true); }

  /// These run the callbacks of ReqGateInfo and ChangeSDKServer, which stay stored.
  void OnGetGateInfo(const std::optional<std::string>& para) const;
  void OnChangeSDKServer(const std::optional<std::string>& para) const;

  // The account.

  /// Reports its launch step, also without an agent. `loginDone` runs at every login from now on, but is
  /// dropped when the SDK registers a new account. See PellAccountAgent.
  void Login(NkBase::Action<> loginDone);
  void SwitchAccount(NkBase::Action<> done) { Forward(&Agent::SwitchAccount, std::move(done)); }
  std::string Token() const { return mAccountAgent ? mAccountAgent->Token() : ""; }
  std::string OpenId() const { return mAccountAgent ? mAccountAgent->OpenId() : ""; }
  std::string GetEXTRA() const { return mAccountAgent ? mAccountAgent->GetEXTRA() : ""; }
  void UserCenter() { Forward(&Agent::UserCenter); }
  bool CanShowCustomerCenter() const { return mAccountAgent && mAccountAgent->CanShowCustomerCenter(); }
  void CustomerCenter() { Forward(&Agent::CustomerCenter); }
  void CheckCustomNewMsg() { Forward(&Agent::CheckCustomNewMsg); }
  void AttentionTimeOver() { Forward(&Agent::AttentionTimeOver); }
  /// Reaches no agent.
  void AttentionNonageCantPlay() {}

  // The device's game services. Only the oversea channel answers.

  void PlayGamesSignIn() { Forward(&Agent::PlayGamesSignIn); }
  void ShowAchievements(Agent::ShowCallback callback) {
    Forward(&Agent::ShowAchievements, std::move(callback));
  }
  void UnlockAchievement(const std::string& achievementId, Agent::UnlockCallback callback) {
    Forward(&Agent::UnlockAchievement, achievementId, std::move(callback));
  }
  void IncrementAchievement(const std::string& achievementId, std::int32_t steps,
                            Agent::IncrementCallback callback) {
    Forward(&Agent::IncrementAchievement, achievementId, steps, std::move(callback));
  }
  void LoadUnlockedAchievements(Agent::UnlockedCallback callback) {
    Forward(&Agent::LoadUnlockedAchievements, std::move(callback));
  }

  // Statistics.

  /// The launch and the login send their statistics by these, and never wait on them: what the sending
  /// throws is logged as an error that names the event, and the caller goes on as if it had been sent.
  void ReportLaunchStep(std::int32_t step);
  void ReportStatsEvent(const std::string& eventName);
  static void SendBestEffort(std::string_view event, const NkBase::Action<>& send);

  /// These two go to the tracker, with or without an agent; see ITracker.
  void TrackLaunchStep(std::uint64_t uid, std::int32_t step) { tracker->TrackLaunchStep(uid, step); }
  void TrackPell(const std::vector<JsonValue>& values) { tracker->Track(nullptr, values); }

  void StatsEvent(const std::string& eventName, const std::vector<std::string>& param = {}) {
    Forward(&Agent::StatsEventPreSet, eventName, param);
  }
  void Track(const std::vector<std::string>& para) { Forward(&Agent::Track, para); }
  void TrackRegister(const std::string& name) { Forward(&Agent::TrackRegister, name); }
  void TrackLogin(const std::string& name) { Forward(&Agent::TrackLogin, name); }
  void TrackCustomEvent(const std::string& customEventName, const Agent::EventAttributes& customAttributes);

  // Ads.

  /// Makes and starts the channel's ad service, the first time and only with an SDK.
  void InitADReward(const std::vector<std::string>& args);
  /// Without a service `action` gets LOAD_FAIL, at once.
  void ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId);

  // The app and the device.

  void Reboot() { Forward(&Agent::Reboot); }
  void QuitClient() { Forward(&Agent::OnQuitClient); }
  /// Hands the agent the update address, not `objParam`, and closes the app.
  void OpenForceUpdateView(const std::any& objParam);
  bool OpenApplicationURL(const std::string& url) {
    return mAccountAgent && mAccountAgent->OpenApplicationURL(url);
  }
  void AppReview() { Forward(&Agent::AppReview); }
  void OpenGroup() { Forward(&Agent::OpenGroup); }
  /// `onShareDone` is never called.
  void ShareImg(std::int32_t shareType, const std::string& imgJPGFilePath,
                NkBase::Action<std::string> onShareDone) {
    Forward(&Agent::ShareImg, shareType, imgJPGFilePath, std::move(onShareDone));
  }
  std::int32_t GetPhotoPermission() { return mAccountAgent ? mAccountAgent->GetPhotoPermission() : -1; }
  void CheckPhotoPermission() { Forward(&Agent::CheckPhotoPermission); }
  void OpenSetting() { Forward(&Agent::OpenSetting); }

  const std::string& DeepLinkParam() const { return mDeepLinkParam; }
  void SetDeepLinkParam(std::string value) { mDeepLinkParam = std::move(value); }
  void GetDeeplinkParam() { Forward(&Agent::GetDeeplinkParam); }
  /// Clears DeepLinkParam, also without an agent.
  void DeleteDeeplinkParam();

  /// Goes into every tracker record.
  std::int32_t posId = 5;

 private:
  void Init() override;
  void InitSDK(SdkCallback initDone, NkBase::Action<std::int32_t> initFailed);

  template <class Operation, class... Args>
  void Forward(Operation operation, Args&&... args) {
    if (mAccountAgent) (mAccountAgent.get()->*operation)(std::forward<Args>(args)...);
  }

  static std::shared_ptr<NkPlatform::PlatInfoConfig> s_PlatConfig;

  SDK::AppConst appConst;
  std::unique_ptr<ITracker> tracker;
  std::unique_ptr<Agent> mAccountAgent;
  std::unique_ptr<IAdRewardInterface> adReward;
  std::string mClientVersion;
  SdkCallback mOnGetGateInfo;
  SdkCallback mOnChangeSdkServer;
  std::string mDeepLinkParam;
  mutable std::string channel;
  mutable std::string devFlag;
};

}  // namespace Rv3::SDK
