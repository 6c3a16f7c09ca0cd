/*
 * Gives the account agent's plain behaviour: most methods write a log line and do nothing else.
 * Requests that take a callback drop it, so a caller who waits for one hears nothing from here.
 * More happens in the config lookup, which parses the JSON text on first use and falls back to
 * given defaults, in ConnectServer, which keeps a time stamp, and in CloseApplication, which quits
 * the engine.
 */
#include "platform/agents/AccountAgent.h"

#include <limits>

#include "host/engine/Engine.h"
#include "platform/config/PublisherSettings.h"
#include "platform/sdk/SdkLog.h"

namespace Rv3::SDK {

using namespace NkPlatform;
using NkBase::Action;
using NkHost::Engine;

namespace {

constexpr float CONNECT_INTERVAL_SECONDS = 2;

}  // namespace

// The config stays unparsed text until configJson() is first asked, so malformed JSON does not
// show up during construction.
AccountAgent::AccountAgent(std::string config, std::string version)
    : gameVersion(std::move(version)), mConfigAsset(std::move(config)) {
  SdkLog::Info("[SDK: ] 实例化agent：");
  mStandardJavaObject = NkHost::AndroidObject::CurrentActivity();
}

const JsonValue& AccountAgent::configJson() const {
  // Later calls return the stored value. With an empty config it stays null, and each call returns
  // it without parsing. The method is const but fills _configJson, so a first read is also a
  // write.
  if (_configJson.IsNull() && !mConfigAsset.empty()) _configJson = JsonValue::ParseObject(mConfigAsset);
  return _configJson;
}

std::string AccountAgent::ConfigText(const std::string& member, const std::string& fallback) const {
  // The fallback stands in for a missing member, not for an empty one. {"GAME_CHANNEL_ID": "12"}
  // makes ChannelId() "12", and a config without that member makes it "0".
  return configJson().Has(member) ? configJson()[member].Text() : fallback;
}

std::string AccountAgent::ChannelId() const { return ConfigText("GAME_CHANNEL_ID", "0"); }

std::string AccountAgent::BaseUrl() const {
  // A config that names no address gets the development one from the publisher settings, so a
  // config for any other environment must carry SDK_ACCOUNT_BASE_URL.
  return ConfigText("SDK_ACCOUNT_BASE_URL", PublisherSettings::Get().devAccountUrl);
}

std::string AccountAgent::ReportUrl() const {
  return ConfigText("SDK_Report_URL", PublisherSettings::Get().devReportUrl);
}

std::string AccountAgent::CrashReportUrl() const {
  return ConfigText("SDK_CRASH_REPORT_URL", PublisherSettings::Get().testCrashReportUrl);
}

void AccountAgent::Initialize(SdkCallback) { SdkLog::Info("[SDK] ：初始化，当前sdk平台 ："); }

void AccountAgent::ReInitialize() { SdkLog::Info("[SDK] ：重新初始化，当前sdk平台 ："); }

void AccountAgent::OnInitFailed() { SdkLog::Info("[SDK] OnInitFailed()"); }

void AccountAgent::GetCollectRes(SdkCallback) { SdkLog::Info("[SDK] ：RequestMainUrl"); }

void AccountAgent::OnGetCollectRes(const std::string& data) {
  SdkLog::Info("[SDK] 获取主要gate/version应答：json = {0}", data);
}

void AccountAgent::GetGameResUrls(const std::string& version, SdkCallback) {
  SdkLog::Info("[SDK] ：请求游戏高速资源服务器地址 version = {0}", version);
}

void AccountAgent::OnGetGameResUrl(const std::string& url) {
  SdkLog::Info("[SDK]：资源地址应答  url = {0}", url);
}

void AccountAgent::OnGetVersionInfo(const std::string& json) {
  SdkLog::Info("[SDK] 版控应答：json = {0}", json);
}

void AccountAgent::OnGetGateInfo(const std::string& gates) {
  SdkLog::Info("[SDK] 版控应答：json = {0}", gates);
}

void AccountAgent::ChangeSDKServer(SdkCallback) { SdkLog::Info("[SDK]：ChangeSDKServer！"); }

void AccountAgent::OnChangeSDKServer(const std::string& jsonData) {
  SdkLog::Info("[SDK] OnChangeSDKServer: {0}", jsonData);
}

void AccountAgent::OnChangeSDKServerSucc(const std::string& jsonData) {
  SdkLog::Info("[SDK] OnChangeSDKServerSucc() jsonData:{0}", jsonData);
}

void AccountAgent::OnChangeSDKServerFail() { SdkLog::Info("[SDK] OnChangeSDKServerFail()"); }

void AccountAgent::ConnectServer() {
  const float now = Engine::Clock().RealTime();
  // Sends nothing; it notes the time of a call that comes more than two seconds after the last
  // noted one. With 10.0 noted, calls at 11.5 and at exactly 12.0 change nothing, and one at 12.5
  // sets 12.5. Calls that come too early do not push the time on.
  if (now - mLastReqTime > CONNECT_INTERVAL_SECONDS) mLastReqTime = now;
}

void AccountAgent::ReConnectServerResponse(bool connected) {
  // Reports the outcome in the log alone: a failed attempt does not start another.
  SdkLog::Info(connected ? "断线尝试重连 连接成功" : "断线尝试重连失败");
}

void AccountAgent::Login(Action<>) { SdkLog::Info("[SDK] ：登录"); }

void AccountAgent::LogOut() { SdkLog::Info("[SDK] 登出"); }

void AccountAgent::SwitchAccount(Action<>) { SdkLog::Info("[SDK]：切换账号"); }

void AccountAgent::OnAccountSwitch(const PellUserInfoPtr& userInfo) {
  // The user goes through ToLoggableJson first, and that text is what the log gets. The new user
  // is not stored here.
  SdkLog::Info("[SDK]切换账号回调userInfoStr={0}", ToLoggableJson(userInfo));
}

std::string AccountAgent::GetEXTRA() {
  SdkLog::Info("[SDK] ：返回当前登录态的EXTRA");
  return {};
}

void AccountAgent::UserCenter() { SdkLog::Info("[SDK] ：用户中心"); }

void AccountAgent::CustomerCenter() { SdkLog::Info("[SDK] ：客服中心"); }

void AccountAgent::PlayGamesSignIn() { SdkLog::Info("[SDK] ：Google Play Games 登录"); }

void AccountAgent::UnlockAchievement(const std::string& achievementId, UnlockCallback) {
  SdkLog::Info("[SDK] ：Google Play Games 解锁成就 {0}", achievementId);
}

void AccountAgent::IncrementAchievement(const std::string& achievementId, std::int32_t steps,
                                        IncrementCallback) {
  // The steps are logged as given, without a running total: 3 and then 2 make two lines, not a 5.
  SdkLog::Info("[SDK] ：Google Play Games 增量成就 {0}:{1}", achievementId, steps);
}

void AccountAgent::LoadUnlockedAchievements(UnlockedCallback) {
  SdkLog::Info("[SDK] ：Google Play Games 获取已解锁成就");
}

void AccountAgent::ShowAchievements(ShowCallback) { SdkLog::Info("[SDK] ：Google Play Games 成就面板"); }

void AccountAgent::OnPlayGamesAchievement(const PlayGamesAchievementResult& result) {
  SdkLog::Info("[SDK] Google Play Games 成就应答：success = {0}, message = {1}", result.success,
               result.message);
}

void AccountAgent::OnPlayGamesUnlockAchievement(const PlayGamesAchievementResult& result) {
  SdkLog::Info("[SDK] Google Play Games 解锁成就应答：achievementId = {0}, success = {1}, message = {2}",
               result.achievementId, result.success, result.message);
}

void AccountAgent::OnPlayGamesIncrementAchievement(const PlayGamesIncrementAchievementResult& result) {
  SdkLog::Info(
      "[SDK] Google Play Games 增量成就应答：achievementId = {0}, steps = {1}, success = {2}, message = {3}",
      result.achievementId, result.steps, result.success, result.message);
}

void AccountAgent::OnPlayGamesUnlockedAchievements(const PlayGamesUnlockedAchievementsResult& result) {
  // Logs how many achievements came, not which ones.
  SdkLog::Info("[SDK] Google Play Games 已解锁成就应答：count = {0}, success = {1}, message = {2}",
               result.achievements.size(), result.success, result.message);
}

void AccountAgent::OnPlayGamesShowAchievements(const PlayGamesResult& result) {
  SdkLog::Info("[SDK] Google Play Games 成就面板应答：success = {0}, message = {1}", result.success,
               result.message);
}

// The arguments are left out of the log, which records just that the call was made.
void AccountAgent::Track(const std::vector<std::string>&) { SdkLog::Info("[SDK]：用户统计！"); }

void AccountAgent::TrackLaunchStep(std::uint64_t, std::int32_t) {
  SdkLog::Info("[SDK]：用户统计！TrackLaunchStep");
}

void AccountAgent::StatsEventPreSet(const std::string&, const std::vector<std::string>&) {
  SdkLog::Info("[SDK]：预设事件上报！");
}

void AccountAgent::StatsEventCustomSet(const std::string& eventName, const EventParams&) {
  SdkLog::Info("[SDK]：自定义事件上报！ eventName = {0}; eventParamsDic = EventParams", eventName);
}

void AccountAgent::TrackRegister(const std::string&) { SdkLog::Info("[SDK]：SolarEngine TrackRegister "); }

void AccountAgent::TrackLogin(const std::string&) { SdkLog::Info("[SDK]：SolarEngine TrackLogin "); }

void AccountAgent::TrackSeCustomEvent(const std::string& customEventName, const EventAttributes&) {
  SdkLog::Info("[SDK]：投放自定义事件统计！ customEventName： = {0}; customAttributes = EventAttributes",
               customEventName);
}

void AccountAgent::TrackCustomEvent(const std::string& eventType,
                                    const std::optional<EventParams>& eventParamsDic) {
  // Absent parameters show as nothing after the equals sign, present ones as the word EventParams,
  // so the log tells the two apart without their values.
  SdkLog::Info("[SDK]：投放自定义事件统计！ eventType： = {0}; eventParamsDic = {1}", eventType,
               eventParamsDic ? "EventParams" : "");
}

void AccountAgent::CloseApplication() {
  SdkLog::Info("[SDK] ：登出");
  // This ends the engine's run, whereas Reboot below only logs.
  Engine::Quit();
}

void AccountAgent::Reboot() { SdkLog::Info("[SDK]：重启客户端"); }

void AccountAgent::OnQuitClient() { SdkLog::Info("[SDK] ：关闭端口"); }

void AccountAgent::OpenForceUpdateView(const std::any&) { SdkLog::Info("[SDK]：OpenForceUpdateView"); }

void AccountAgent::AppReview() { SdkLog::Info("[SDK] ：APP评分"); }

void AccountAgent::ChangeSDKLanguage(const std::string& languageCode) {
  SdkLog::Info("[SDK]：ChangeSDKLanguage！{0}", languageCode);
}

void AccountAgent::RequestPermissionsNecessary(const std::string& permissionJAStr) {
  SdkLog::Info("[SDK] ：请求权限!permissionJAStr={0}", permissionJAStr);
}

std::int32_t AccountAgent::GetPhotoPermission() {
  SdkLog::Info("[SDK] GetPhotoPermission ");
  // The device is not asked; the answer is -1 whatever its settings.
  return -1;
}

void AccountAgent::CheckPhotoPermission() { SdkLog::Info("[SDK] CheckPhotoPermission "); }

void AccountAgent::OpenSetting() { SdkLog::Info("[SDK] OpenSetting "); }

void AccountAgent::ShareImg(std::int32_t, const std::string&, Action<std::string>) {
  SdkLog::Info("[SDK] ：社交分享接口");
}

std::int64_t AccountAgent::GetFreeDiskSpace() {
  SdkLog::Info("[SDK] ：获取剩余硬盘空间");
  // The disk is not measured. The largest 64-bit value lets a check such as "at least 5 GB free"
  // succeed, so a caller that compares against a needed size is not held up.
  return std::numeric_limits<std::int64_t>::max();
}

}  // namespace Rv3::SDK
