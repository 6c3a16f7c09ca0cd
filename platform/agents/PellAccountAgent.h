#pragma once

#include <optional>
#include <string>

#include "host/engine/SceneObject.h"
#include "platform/agents/AccountAgent.h"
#include "platform/sdk/PellSDKListener.h"

namespace Rv3::SDK {

/// Hears the publisher SDK's answers and hands them to the platform configuration and to those who asked. Its
/// subclasses make the calls.
///
/// One callback is stored for each kind of request, and a second request replaces it. That of initialisation
/// runs at the answer that starts the SDK, and at each ReInitialize after. Those of achievements run once.
/// The others stay, and run again when the SDK answers again.
class PellAccountAgent : public AccountAgent {
 public:
  /// Adds the listener to the scene, for as long as the agent lives.
  PellAccountAgent(std::string config, std::string version);
  ~PellAccountAgent() override;

  /// Binds the listener's events to this agent.
  void AddCallback();

  void Initialize(SdkCallback initDone) override;
  /// Initialises again with the callback of the last Initialize that asked the SDK. Once the SDK has started,
  /// the Android agents answer it at once, so that its caller goes on.
  void ReInitialize() override;
  /// With neither text the initialisation has failed: its caller goes on waiting, and hears of it through
  /// onInitFailed.
  virtual void OnInitDone(const std::string& mac, const std::string& uuid);

  void GetCollectRes(SdkCallback action) override;
  /// An unreadable record is logged and passed on as the empty text.
  void OnGetCollectRes(const std::string& data) override;
  void GetGameResUrls(const std::string& version, SdkCallback callback) override;
  /// An unreadable record is logged and passed on all the same.
  void OnGetGameResUrl(const std::string& url) override;
  void OnGetVersionInfo(const std::string& json) override;
  void OnGetGateInfo(const std::string& gates) override;

  /// Calls no SDK. The game logic reports the outcome, and each failure asks for the change again.
  void ChangeSDKServer(SdkCallback action) override;
  /// An unreadable record throws, and the caller of ChangeSDKServer goes on waiting.
  void OnChangeSDKServer(const std::string& jsonData) override;
  void OnChangeSDKServerSucc(const std::string& jsonData) override;
  void OnChangeSDKServerFail() override;
  void PrepareConnect();
  void ConnectServerResponse(bool connected) override;

  void Login(NkBase::Action<> loginDone) override;
  virtual void OnLogin(const NkPlatform::PellUserInfoPtr& userInfo);
  /// Logs in anew without a callback, so the caller of the earlier Login is never answered.
  void OnRegister(const NkPlatform::PellUserInfoPtr& userInfo);
  virtual void OnAccountInfoRefresh(const NkPlatform::PellUserInfoPtr& /*info*/) {}
  void SwitchAccount(NkBase::Action<> done) override;
  void OnAccountSwitch(const NkPlatform::PellUserInfoPtr& userInfo) override;
  /// The user's record and IsLogin stay as they are.
  virtual void OnLogOut();
  virtual void OnAntiAddictionOut(const std::optional<std::string>& message);

  void UnlockAchievement(const std::string& achievementId, UnlockCallback callback) override;
  void IncrementAchievement(const std::string& achievementId, std::int32_t steps,
                            IncrementCallback callback) override;
  void LoadUnlockedAchievements(UnlockedCallback callback) override;
  void ShowAchievements(ShowCallback callback) override;
  void OnPlayGamesUnlockAchievement(const NkPlatform::PlayGamesAchievementResult& result) override;
  void OnPlayGamesIncrementAchievement(
      const NkPlatform::PlayGamesIncrementAchievementResult& result) override;
  void OnPlayGamesUnlockedAchievements(
      const NkPlatform::PlayGamesUnlockedAchievementsResult& result) override;
  void OnPlayGamesShowAchievements(const NkPlatform::PlayGamesResult& result) override;

  /// Launch steps go to the tracker instead.
  void TrackLaunchStep(std::uint64_t /*uid*/, std::int32_t /*step*/) override {}

 protected:
  /// Counts a failed initialisation, runs OnInitFailed and tells onInitFailed.
  void CountInitFailure();

  /// For a subclass whose SDK makes these two requests itself.
  SdkCallback mOnGetVersionInfo;
  SdkCallback mOnGetGateInfo;
  /// The failed initialisations since the last one that worked.
  std::int32_t mInitFailures = 0;

 private:
  NkHost::Handle<NkHost::SceneObject> mCallbackListener;
  NkHost::Handle<NkPlatform::PellSDKListener> mPellSDKListener;

  SdkCallback mOnInitDone;
  SdkCallback mOnGetCollectRes;
  SdkCallback mOnGetGameResUrl;
  SdkCallback mOnChangeSDKServer;
  NkBase::Action<> mOnLoginDone;
  NkBase::Action<> mOnSwitchDone;
  UnlockCallback mOnUnlockAchievement;
  IncrementCallback mOnIncrementAchievement;
  UnlockedCallback mOnLoadUnlockedAchievements;
  ShowCallback mOnShowAchievements;
};

}  // namespace Rv3::SDK
