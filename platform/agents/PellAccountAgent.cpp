#include "platform/agents/PellAccountAgent.h"

#include <utility>

#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace Rv3::SDK {

using namespace NkPlatform;
using NkBase::Action;
using NkHost::EngineLog;
using NkHost::Log;

PellAccountAgent::PellAccountAgent(std::string config, std::string version)
    : AccountAgent(std::move(config), std::move(version)),
      mCallbackListener(NkHost::SceneObject::Create(std::string(PellSDKListener::OBJECT_NAME))),
      mPellSDKListener(mCallbackListener->AddComponent<PellSDKListener>()) {
  routineHost = mPellSDKListener;
  mCallbackListener->SetSurvivesSceneLoads(true);
}

PellAccountAgent::~PellAccountAgent() { NkHost::Object::Destroy(mCallbackListener); }

void PellAccountAgent::AddCallback() {
  PellSDKListener& listener = *mPellSDKListener;
  listener.onInit = {this, &PellAccountAgent::OnInitDone};
  listener.onLogin = {this, &PellAccountAgent::OnLogin};
  listener.onRegister = {this, &PellAccountAgent::OnRegister};
  listener.onAccountSwitch = {this, &PellAccountAgent::OnAccountSwitch};
  listener.onAccountInfoRefresh = {this, &PellAccountAgent::OnAccountInfoRefresh};
  listener.onGetGameResUrls = {this, &PellAccountAgent::OnGetGameResUrl};
  listener.onGetCollectRes = {this, &PellAccountAgent::OnGetCollectRes};
  listener.onLogout = {this, &PellAccountAgent::OnLogOut};
  listener.onAntiAddictionOut = {this, &PellAccountAgent::OnAntiAddictionOut};
  listener.onPlayGamesUnlockAchievement = {this, &PellAccountAgent::OnPlayGamesUnlockAchievement};
  listener.onPlayGamesIncrementAchievement = {this, &PellAccountAgent::OnPlayGamesIncrementAchievement};
  listener.onPlayGamesShowAchievements = {this, &PellAccountAgent::OnPlayGamesShowAchievements};
  listener.onPlayGamesUnlockedAchievements = {this, &PellAccountAgent::OnPlayGamesUnlockedAchievements};
}

void PellAccountAgent::Initialize(SdkCallback initDone) {
  AccountAgent::Initialize(initDone);
  AddCallback();
  mOnInitDone = std::move(initDone);
}

void PellAccountAgent::ReInitialize() {
  SdkLog::Info("PellAccountAgent.ReInitialize()");
  Initialize(mOnInitDone);
}

void PellAccountAgent::OnInitDone(const std::string& mac, const std::string& uuid) {
  const std::string result = mac + "-" + uuid;
  if (mac.empty() && uuid.empty()) {
    CountInitFailure();
  } else {
    mInitFailures = 0;
    // Only the answer that starts the SDK runs the callback. It is kept for ReInitialize, and copied first
    // because it may initialise anew.
    const bool starts = !std::exchange(mIsInitilized, true);
    if (const auto done = mOnInitDone; starts && done) done(result);
  }
  SdkLog::Info("[SDK]初始化回调{0}", result);
}

void PellAccountAgent::CountInitFailure() {
  ++mInitFailures;
  OnInitFailed();
  if (const auto failed = onInitFailed) failed(mInitFailures);
}

void PellAccountAgent::GetCollectRes(SdkCallback action) {
  AccountAgent::GetCollectRes(action);
  mOnGetCollectRes = std::move(action);
}

void PellAccountAgent::OnGetCollectRes(const std::string& data) {
  AccountAgent::OnGetCollectRes(data);
  const bool stored =
      !data.empty() && TryStore([&] { PlatformLoginManager::RequirePlatConfig().SetCollectRes(data); });
  if (mOnGetCollectRes) mOnGetCollectRes(stored ? data : std::string());
}

void PellAccountAgent::GetGameResUrls(const std::string&, SdkCallback callback) {
  mOnGetGameResUrl = std::move(callback);
}

void PellAccountAgent::OnGetGameResUrl(const std::string& url) {
  AccountAgent::OnGetGameResUrl(url);
  if (!url.empty()) EngineLog::Guard([&] { PlatformLoginManager::RequirePlatConfig().SetGameRes(url); });
  if (mOnGetGameResUrl) mOnGetGameResUrl(url);
}

void PellAccountAgent::OnGetVersionInfo(const std::string& json) {
  AccountAgent::OnGetVersionInfo(json);
  if (mOnGetVersionInfo) mOnGetVersionInfo(std::nullopt);
}

void PellAccountAgent::OnGetGateInfo(const std::string&) {
  if (mOnGetGateInfo) mOnGetGateInfo(std::nullopt);
}

void PellAccountAgent::ChangeSDKServer(SdkCallback action) {
  AccountAgent::ChangeSDKServer(action);
  mOnChangeSDKServer = std::move(action);
}

void PellAccountAgent::OnChangeSDKServer(const std::string& jsonData) {
  AccountAgent::OnChangeSDKServer(jsonData);
  if (!jsonData.empty()) PlatformLoginManager::RequirePlatConfig().SetCollectRes(jsonData);
  if (mOnChangeSDKServer) mOnChangeSDKServer(jsonData);
}

void PellAccountAgent::OnChangeSDKServerSucc(const std::string& jsonData) {
  SdkLog::Info("PellAccountAgent.OnChangeSDKServerSucc() jsonData:{0}", jsonData);
  mIsChangeSDkServerFailed = false;
  OnChangeSDKServer(jsonData);
}

void PellAccountAgent::OnChangeSDKServerFail() {
  Log::Error("PellAccountAgent.OnChangeSDKServerFail()");
  mIsChangeSDkServerFailed = true;
  ChangeSDKServer(mOnChangeSDKServer);
}

void PellAccountAgent::PrepareConnect() {
  SdkLog::Info("PellAccountAgent.PrepareConnect()");
  ConnectServer();
}

void PellAccountAgent::ConnectServerResponse(bool connected) {
  if (connected) {
    EngineLog::Info("[SDK]: 连接服务器成功");
  } else {
    Log::Error("[SDK]: 连接服务器失败");
  }
}

void PellAccountAgent::Login(Action<> loginDone) {
  AccountAgent::Login(loginDone);
  mOnLoginDone = std::move(loginDone);
}

void PellAccountAgent::OnLogin(const PellUserInfoPtr& userInfo) {
  mPellUserInfo = userInfo;
  IsLogin = true;
  if (mOnLoginDone) mOnLoginDone();
  EngineLog::Info("SDK Initialize");
  SdkLog::Info("[SDK]登录回调userInfoStr={0}", ToLoggableJson(userInfo));
  PrepareConnect();
}

void PellAccountAgent::OnRegister(const PellUserInfoPtr& userInfo) {
  SdkLog::Info("[SDK]注册回调userInfoStr={0}", ToLoggableJson(userInfo));
  Login(nullptr);
}

void PellAccountAgent::SwitchAccount(Action<> done) {
  AccountAgent::SwitchAccount(done);
  mOnSwitchDone = std::move(done);
}

void PellAccountAgent::OnAccountSwitch(const PellUserInfoPtr& userInfo) {
  AccountAgent::OnAccountSwitch(userInfo);
  mPellUserInfo = userInfo;
  if (mOnSwitchDone) mOnSwitchDone();
}

void PellAccountAgent::OnLogOut() { SdkLog::Info("[SDK] logout "); }

void PellAccountAgent::OnAntiAddictionOut(const std::optional<std::string>&) {
  SdkLog::Info("[SDK] OnAntiAddictionOut：json = ");  // the message is the access token
}

void PellAccountAgent::UnlockAchievement(const std::string& achievementId, UnlockCallback callback) {
  AccountAgent::UnlockAchievement(achievementId, callback);
  mOnUnlockAchievement = std::move(callback);
}

void PellAccountAgent::IncrementAchievement(const std::string& achievementId, std::int32_t steps,
                                            IncrementCallback callback) {
  AccountAgent::IncrementAchievement(achievementId, steps, callback);
  mOnIncrementAchievement = std::move(callback);
}

void PellAccountAgent::LoadUnlockedAchievements(UnlockedCallback callback) {
  AccountAgent::LoadUnlockedAchievements(callback);
  mOnLoadUnlockedAchievements = std::move(callback);
}

void PellAccountAgent::ShowAchievements(ShowCallback callback) {
  AccountAgent::ShowAchievements(callback);
  mOnShowAchievements = std::move(callback);
}

void PellAccountAgent::OnPlayGamesUnlockAchievement(const PlayGamesAchievementResult& result) {
  AccountAgent::OnPlayGamesUnlockAchievement(result);
  // Taken first: the callback may unlock the next achievement.
  if (const auto done = std::exchange(mOnUnlockAchievement, {})) done(result);
}

void PellAccountAgent::OnPlayGamesIncrementAchievement(const PlayGamesIncrementAchievementResult& result) {
  AccountAgent::OnPlayGamesIncrementAchievement(result);
  if (const auto done = std::exchange(mOnIncrementAchievement, {})) done(result);
}

void PellAccountAgent::OnPlayGamesUnlockedAchievements(const PlayGamesUnlockedAchievementsResult& result) {
  AccountAgent::OnPlayGamesUnlockedAchievements(result);
  if (const auto done = std::exchange(mOnLoadUnlockedAchievements, {})) done(result);
}

void PellAccountAgent::OnPlayGamesShowAchievements(const PlayGamesResult& result) {
  AccountAgent::OnPlayGamesShowAchievements(result);
  if (const auto done = std::exchange(mOnShowAchievements, {})) done(result);
}

}  // namespace Rv3::SDK
