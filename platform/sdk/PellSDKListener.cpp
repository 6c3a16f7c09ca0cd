#include "platform/sdk/PellSDKListener.h"

#include "host/engine/EngineLog.h"
#include "host/engine/SceneObject.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"
#include "platform/telemetry/PellTracker.h"

namespace NkPlatform {

using NkBase::Action;
using Rv3::SDK::JsonValue;
using Rv3::SDK::PlatformLoginManager;
using Rv3::SDK::SdkLog;

namespace {

constexpr char TOKEN_MEMBER[] = "ACCESS_TOKEN";

template <class Event, class... Args>
void Raise(const Event& event, const Args&... args) {
  if (event) event(args...);
}

/// The answer goes on to the agent whatever becomes of the record.
void TrackAccountAnswer(std::string_view message, const JsonValue& user) {
  PlatformLoginManager::SendBestEffort(Rv3::SDK::PellTracker::exce_funnel, [&] {
    PlatformLoginManager::Instance().TrackPell(
        {std::uint64_t{0}, Rv3::SDK::PellTracker::exce_funnel,
         NkBase::Format("{0}回调{1}", message, user.Without(TOKEN_MEMBER))});
  });
}

void RaiseUser(const Action<PellUserInfoPtr>& event, std::string_view message, const std::string& payload) {
  const JsonValue user = JsonValue::ParseRecord(payload);
  TrackAccountAnswer(message, user);
  Raise(event, std::make_shared<PellUserInfo>(user));
}

/// Null for an empty payload, and for an unreadable one, whose error becomes the result's message.
JsonValue ReadResultPayload(const std::string& payload, PlayGamesResult& result) {
  try {
    return payload.empty() ? JsonValue() : JsonValue::ParseRecord(payload);
  } catch (const NkBase::FormatError& error) {
    result = {.success = false, .message = error.what()};
    SdkLog::Error("[SDK] PellSDKListener Google Play Games 回调解析失败 {0}, error = {1}",
                  SdkLog::Quote{payload}, error);
    return {};
  }
}

/// Each of these fills its record and gives the payload as it was read.
JsonValue Read(const std::string& payload, PlayGamesResult& result) {
  JsonValue json = ReadResultPayload(payload, result);
  if (json.IsObject()) result = {.success = json["success"].AsBool(), .message = json["message"].Text()};
  return json;
}

JsonValue Read(const std::string& payload, PlayGamesAchievementResult& result) {
  JsonValue json = Read(payload, static_cast<PlayGamesResult&>(result));
  result.achievementId = json["achievementId"].Text();
  return json;
}

void Read(const std::string& payload, PlayGamesIncrementAchievementResult& result) {
  result.steps = Read(payload, static_cast<PlayGamesAchievementResult&>(result))["steps"].AsInt32();
}

void Read(const std::string& payload, PlayGamesUnlockedAchievementsResult& result) {
  const JsonValue list = Read(payload, static_cast<PlayGamesResult&>(result))["achievements"];
  if (!list.IsArray()) return;
  for (const JsonValue& entry : list.Elements()) {
    if (entry.IsObject()) {
      result.achievements.push_back({entry["achievementId"].Text(), entry["name"].Text()});
    }
  }
}

template <class Result>
void RaiseResult(const Action<Result>& event, std::string_view logText, const std::string& payload) {
  SdkLog::Debug("{0}{1}", logText, SdkLog::Quote{payload});
  if (!event) return;
  Result result;
  Read(payload, result);
  event(result);
}

/// The MAC and the UUID. A payload that cannot be read is logged and gives neither, as a failed
/// initialisation does, so that it is tried again.
std::pair<std::string, std::string> ReadDevice(const std::string& payload) {
  try {
    const JsonValue device = payload.empty() ? JsonValue() : JsonValue::ParseRecord(payload);
    return {device["MAC"].AsString(), device["UUID"].AsString()};
  } catch (const NkBase::FormatError& error) {
    NkHost::EngineLog::Error(NkBase::Describe(error));
  } catch (const NkBase::InvalidCastError& error) {
    NkHost::EngineLog::Error(NkBase::Describe(error));
  }
  return {};
}

}  // namespace

void PellSDKListener::OnCreate() { SdkLog::Debug("[SDK] PellSDKListener Awake {0}", Owner()->Name()); }

bool PellSDKListener::OnMessage(std::string_view name, const std::string& payload) {
  if (name == "OnInit") {
    OnInit(payload);
  } else if (name == "OnGetCollectRes") {
    Raise(onGetCollectRes, payload);
  } else if (name == "OnGetGameResUrls") {
    Raise(onGetGameResUrls, payload);
  } else if (name == "OnHaveNewMsg") {
    Raise(onHaveNewMsg, payload == "1");
  } else if (name == "OnShareDone") {
    Raise(onShareDone, payload);
  } else if (name != "OnPermissionAllSuccess" && name != "OnPermissionPartFail") {
    return OnAccountMessage(name, payload) || OnPlayGamesMessage(name, payload);
  }
  return true;
}

bool PellSDKListener::OnAccountMessage(std::string_view name, const std::string& payload) const {
  if (name == "OnLogin") {
    OnLogin(payload);
  } else if (name == "OnAccountInfoRefresh") {
    RaiseUser(onAccountInfoRefresh, name, payload);
  } else if (name == "OnRegister") {
    RaiseUser(onRegister, name, payload);
  } else if (name == "OnAccountSwitch") {
    RaiseUser(onAccountSwitch, name, payload);
  } else if (name == "OnGuestBindPhoneSwitch") {
    RaiseUser(onGuestBindPhoneSwitch, name, payload);
  } else if (name == "OnLogout") {
    Raise(onLogout);
  } else if (name == "OnAntiAddictionOut") {
    OnAntiAddictionOut(payload);
  } else {
    return false;
  }
  return true;
}

bool PellSDKListener::OnPlayGamesMessage(std::string_view name, const std::string& payload) const {
  if (name == "OnPlayGamesSignIn") {
    RaiseResult(onPlayGamesSignIn, "[SDK] PellSDKListener Google Play Games 登录回调", payload);
  } else if (name == "OnPlayGamesAchievement") {
    RaiseResult(onPlayGamesAchievement, "[SDK] PellSDKListener Google Play Games 成就回调", payload);
  } else if (name == "OnPlayGamesUnlockAchievement") {
    RaiseResult(onPlayGamesUnlockAchievement, "[SDK] PellSDKListener Google Play Games 解锁成就回调",
                payload);
  } else if (name == "OnPlayGamesIncrementAchievement") {
    RaiseResult(onPlayGamesIncrementAchievement, "[SDK] PellSDKListener Google Play Games 增量成就回调",
                payload);
  } else if (name == "OnPlayGamesShowAchievements") {
    RaiseResult(onPlayGamesShowAchievements, "[SDK] PellSDKListener Google Play Games 成就面板回调", payload);
  } else if (name == "OnPlayGamesUnlockedAchievements") {
    RaiseResult(onPlayGamesUnlockedAchievements, "[SDK] PellSDKListener Google Play Games 已解锁成就回调",
                payload);
  } else {
    return false;
  }
  return true;
}

void PellSDKListener::OnInit(const std::string& payload) const {
  SdkLog::Debug("[SDK] PellSDKListener 初始化回调{0}", SdkLog::Quote{payload});
  const auto [mac, uuid] = ReadDevice(payload);
  Raise(onInit, mac, uuid);
}

void PellSDKListener::OnLogin(const std::string& payload) const {
  const JsonValue user = JsonValue::ParseRecord(payload);
  SdkLog::Debug("[SDK] PellSDKListener 登录回调{0}", user.Without(TOKEN_MEMBER));
  TrackAccountAnswer("OnLogin", user);
  if (PlatformLoginManager::Instance().IsOversea()) {
    Raise(onLogin, std::make_shared<PellUserInfoOversea>(user));
  } else {
    Raise(onLogin, std::make_shared<PellUserInfoInland>(user));
  }
}

void PellSDKListener::OnAntiAddictionOut(const std::string& payload) const {
  const JsonValue token = JsonValue::ParseRecord(payload)[TOKEN_MEMBER];
  Raise(onAntiAddictionOut, token.IsNull() ? std::nullopt : std::optional(token.AsString()));
}

}  // namespace NkPlatform
