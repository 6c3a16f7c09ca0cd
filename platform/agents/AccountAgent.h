#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/OrderedMap.h"
#include "host/device/AndroidObject.h"
#include "host/engine/Component.h"
#include "platform/sdk/JsonValue.h"
#include "platform/sdk/PellUserInfo.h"
#include "platform/sdk/PlayGamesResult.h"
#include "platform/sdk/SdkCallback.h"

namespace Rv3::SDK {

/// Adapts the bridge to one channel's SDK. By itself it makes the version and gate list requests; every other
/// operation only logs, and drops the callback that it is given.
class AccountAgent {
 public:
  using EventParams = NkBase::OrderedMap<std::string, std::string>;
  using EventAttributes = std::map<std::string, std::any>;
  using UnlockCallback = NkBase::Action<NkPlatform::PlayGamesAchievementResult>;
  using IncrementCallback = NkBase::Action<NkPlatform::PlayGamesIncrementAchievementResult>;
  using UnlockedCallback = NkBase::Action<NkPlatform::PlayGamesUnlockedAchievementsResult>;
  using ShowCallback = NkBase::Action<NkPlatform::PlayGamesResult>;

  /// `config` is the JSON text of a ChannelConfig, or empty.
  AccountAgent(std::string config, std::string version);
  AccountAgent(const AccountAgent&) = delete;
  AccountAgent& operator=(const AccountAgent&) = delete;
  virtual ~AccountAgent() = default;

  /// Null before the first login.
  const NkPlatform::PellUserInfoPtr& PellUserInfo() const { return mPellUserInfo; }
  std::string OpenId() const { return mPellUserInfo ? mPellUserInfo->OPEN_ID : ""; }
  std::string Token() const { return mPellUserInfo ? mPellUserInfo->ACCESS_TOKEN : ""; }
  virtual std::int32_t Age() const { return mPellUserInfo ? mPellUserInfo->AGE : 0; }

  bool IsInitilized() const { return mIsInitilized; }
  bool IsChangeSDkServerFailed() const { return mIsChangeSDkServerFailed; }
  bool IsRebot() const { return mIsRebot; }

  /// Null for an empty configuration.
  const JsonValue& configJson() const;
  /// These come from the configuration, or else from the development settings.
  std::string ChannelId() const;
  std::string BaseUrl() const;
  std::string ReportUrl() const;
  std::string CrashReportUrl() const;

  // The launch.
  virtual void Initialize(SdkCallback initDone);
  virtual void ReInitialize();
  virtual void OnInitFailed();
  virtual void GetCollectRes(SdkCallback action);
  virtual void OnGetCollectRes(const std::string& data);
  virtual void GetGameResUrls(const std::string& version, SdkCallback callback);
  virtual void OnGetGameResUrl(const std::string& url);

  /// Fetches the version record into the platform configuration. Always answers; an empty or unreadable reply
  /// is a failure. This and the next need a `routineHost`.
  virtual void RequestVersionInfo(const std::string& version, VersionCallback callback);
  virtual void OnGetVersionInfo(const std::string& json);
  /// Fetches the gate list into the platform configuration. A request that fails is never answered.
  virtual void RequestGateInfo(const std::string& version, SdkCallback callback);
  virtual void OnGetGateInfo(const std::string& gates);

  // Servers.
  virtual void ChangeSDKServer(SdkCallback action);
  virtual void OnChangeSDKServer(const std::string& jsonData);
  virtual void OnChangeSDKServerSucc(const std::string& jsonData);
  virtual void OnChangeSDKServerFail();
  void ConnectServer();
  virtual void ConnectServerResponse(bool /*connected*/) {}
  virtual void ReConnectServerResponse(bool connected);

  // The account.
  virtual void Login(NkBase::Action<> loginDone);
  virtual void LogOut();
  virtual void SwitchAccount(NkBase::Action<> done);
  virtual void OnAccountSwitch(const NkPlatform::PellUserInfoPtr& userInfo);
  virtual std::string GetEXTRA();
  virtual void UserCenter();
  virtual bool CanShowCustomerCenter() { return false; }
  virtual void CustomerCenter();
  virtual void CheckCustomNewMsg() {}
  virtual void AttentionTimeOver() {}
  virtual void AttentionNonageCantPlay(const std::string& /*canPlayTimeStartH*/,
                                       const std::string& /*canPlayTimeEndH*/) {}

  // The device's game services.
  virtual void PlayGamesSignIn();
  virtual void UnlockAchievement(const std::string& achievementId, UnlockCallback callback);
  virtual void IncrementAchievement(const std::string& achievementId, std::int32_t steps,
                                    IncrementCallback callback);
  virtual void LoadUnlockedAchievements(UnlockedCallback callback);
  virtual void ShowAchievements(ShowCallback callback);
  virtual void OnPlayGamesAchievement(const NkPlatform::PlayGamesAchievementResult& result);
  virtual void OnPlayGamesUnlockAchievement(const NkPlatform::PlayGamesAchievementResult& result);
  virtual void OnPlayGamesIncrementAchievement(const NkPlatform::PlayGamesIncrementAchievementResult& result);
  virtual void OnPlayGamesUnlockedAchievements(const NkPlatform::PlayGamesUnlockedAchievementsResult& result);
  virtual void OnPlayGamesShowAchievements(const NkPlatform::PlayGamesResult& result);

  // Statistics.
  virtual void Track(const std::vector<std::string>& param);
  virtual void TrackLaunchStep(std::uint64_t uid, std::int32_t step);
  virtual void StatsEventPreSet(const std::string& eventName, const std::vector<std::string>& param);
  virtual void StatsEventCustomSet(const std::string& eventName, const EventParams& eventParamsDic);
  virtual void TrackRegister(const std::string& name);
  virtual void TrackLogin(const std::string& name);
  virtual void TrackSeCustomEvent(const std::string& customEventName,
                                  const EventAttributes& customAttributes);
  /// The line names the map's type, or nothing when there is no map, as from the bridge.
  virtual void TrackCustomEvent(const std::string& eventType,
                                const std::optional<EventParams>& eventParamsDic);

  // The app and the device.
  virtual void CloseApplication();
  virtual void Reboot();
  virtual void OnQuitClient();
  virtual void OpenForceUpdateView(const std::any& objParam);
  virtual bool OpenApplicationURL(const std::string& /*url*/) { return false; }
  virtual void AppReview();
  virtual void OpenGroup() {}
  virtual void GetDeeplinkParam() {}
  virtual void DeleteDeeplinkParam() {}
  virtual void ChangeSDKLanguage(const std::string& languageCode);
  virtual void RequestPermissionsNecessary(const std::string& permissionJAStr);
  virtual std::int32_t GetPhotoPermission();
  virtual void CheckPhotoPermission();
  virtual void OpenSetting();
  /// No agent calls `onShareDone`.
  virtual void ShareImg(std::int32_t shareType, const std::string& imgJPGFilePath,
                        NkBase::Action<std::string> onShareDone);
  /// In bytes; the largest value when it is not known.
  virtual std::int64_t GetFreeDiskSpace();

  /// Hears each initialisation that the SDK answers without a device identity, with the number of such
  /// answers in a row. The inland agent tries again by itself meanwhile.
  NkBase::Action<std::int32_t> onInitFailed;

  bool IsLogin = false;
  std::string gameVersion;
  /// The game logic's own.
  bool NeedUpdate = false;

 protected:
  /// Runs a parser of the platform configuration and says whether it took the record. Its error is logged.
  static bool TryStore(const NkBase::Action<>& parse);

  /// The current activity.
  NkHost::AndroidObject mStandardJavaObject;
  std::string mConfigAsset;
  /// The web requests end with this component.
  NkHost::Handle<NkHost::Component> routineHost;
  bool mIsInitilized = false;
  bool mIsChangeSDkServerFailed = false;
  bool mIsRebot = false;
  NkPlatform::PellUserInfoPtr mPellUserInfo;

 private:
  static NkBase::Task<> VersionRoutine(VersionCallback callback);
  static NkBase::Task<> GateRoutine(SdkCallback callback);
  std::string ConfigText(const std::string& member, const std::string& fallback) const;

  float mLastReqTime = 0;
  mutable JsonValue _configJson;
};

}  // namespace Rv3::SDK
