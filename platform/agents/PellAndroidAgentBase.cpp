#include "platform/agents/PellAndroidAgentBase.h"

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/framework/Log.h"
#include "platform/config/ChannelConfig.h"

namespace Rv3::SDK {

using NkBase::Action;
using NkBase::Format;
using NkHost::AndroidObject;

namespace {

constexpr std::int32_t INTENT_NEW_TASK = 0x10000000;
constexpr std::int32_t INTENT_CLEAR_TASK = 0x00008000;

/// Runs a call of the SDK's utility class. An InteropError is logged, and answers false.
template <class F>
bool WithUtilityClass(F call) {
  try {
    call(AndroidObject::OpenClass("com.pell.Pell03Util"));
    return true;
  } catch (const NkHost::InteropError& error) {
    NkHost::EngineLog::Error(NkBase::Describe(error));
    return false;
  }
}

void RelaunchActivity() {
  const AndroidObject activity = AndroidObject::CurrentActivity();
  const auto intent = activity.Call<AndroidObject>("getPackageManager")
                          .Call<AndroidObject>("getLaunchIntentForPackage", NkHost::Engine::App().identifier);
  intent.Call("setFlags", INTENT_NEW_TASK | INTENT_CLEAR_TASK);
  activity.Call("startActivity", intent);
  activity.Call("finish");
}

}  // namespace

PellAndroidAgentBase::PellAndroidAgentBase(std::string config, std::string version)
    : PellAccountAgent(std::move(config), std::move(version)),
      mCustomAndroidJavaClass(AndroidObject::OpenClass(C_SDK_HELPER)) {}

void PellAndroidAgentBase::Initialize(SdkCallback initDone) {
  LogInitStep(Format("PellAndroidAccountAgent.Initialize() mIsInitilized:{0}, initDone:{1}", mIsInitilized,
                     DescribeCallback(initDone)));
  if (mIsInitilized) {
    if (initDone) initDone(std::nullopt);
    return;
  }
  PellAccountAgent::Initialize(std::move(initDone));
  LogInitStep("mConfigAsset:" + ChannelConfig::WithoutSecrets(mConfigAsset));
  LogInitStep(Format("mStandardJavaObject:{0}", mStandardJavaObject));
  CallInit();
}

void PellAndroidAgentBase::OnInitFailed() { NkHost::Log::Error("PellAndroidAccountAgent.OnInitFailed()"); }

void PellAndroidAgentBase::GetCollectRes(SdkCallback action) {
  PellAccountAgent::GetCollectRes(std::move(action));
  mCustomAndroidJavaClass.Call("getCollectRes", gameVersion);
}

void PellAndroidAgentBase::GetGameResUrls(const std::string& version, SdkCallback onGetUrl) {
  PellAccountAgent::GetGameResUrls(version, std::move(onGetUrl));
  mCustomAndroidJavaClass.Call("getGameResUrls", gameVersion);
}

void PellAndroidAgentBase::Login(Action<> loginDone) {
  PellAccountAgent::Login(std::move(loginDone));
  mCustomAndroidJavaClass.Call("login");
}

void PellAndroidAgentBase::LogOut() {
  PellAccountAgent::LogOut();
  mCustomAndroidJavaClass.Call("logout");
}

void PellAndroidAgentBase::SwitchAccount(Action<> done) {
  PellAccountAgent::SwitchAccount(std::move(done));
  mCustomAndroidJavaClass.Call("accountSwitch");
}

void PellAndroidAgentBase::OnAccountSwitch(const NkPlatform::PellUserInfoPtr& userInfo) {
  PellAccountAgent::OnAccountSwitch(userInfo);
  PrepareConnect();
}

void PellAndroidAgentBase::UserCenter() {
  PellAccountAgent::UserCenter();
  mCustomAndroidJavaClass.Call("userCenter");
}

void PellAndroidAgentBase::CustomerCenter() {
  PellAccountAgent::CustomerCenter();
  mCustomAndroidJavaClass.Call("csEnter", mStandardJavaObject);
}

void PellAndroidAgentBase::CheckCustomNewMsg() {
  mCustomAndroidJavaClass.Call("csQueryUnreadMsg", mStandardJavaObject);
}

void PellAndroidAgentBase::AttentionTimeOver() { mCustomAndroidJavaClass.Call("attentionTimeOver"); }

void PellAndroidAgentBase::AttentionNonageCantPlay(const std::string& canPlayTimeStartH,
                                                   const std::string& canPlayTimeEndH) {
  mCustomAndroidJavaClass.Call("attentionNonageCantPlay", canPlayTimeStartH, canPlayTimeEndH);
}

void PellAndroidAgentBase::StatsEventCustomSet(const std::string& eventName,
                                               const EventParams& eventParamsDic) {
  PellAccountAgent::StatsEventCustomSet(eventName, eventParamsDic);
  std::optional<std::string> values;
  if (!eventParamsDic.Empty()) {
    const std::vector<JsonValue::Member> members(eventParamsDic.begin(), eventParamsDic.end());
    values = JsonValue::Object(members).ToString();
  }
  mCustomAndroidJavaClass.Call("statsEventCustomSet", mStandardJavaObject, eventName, values);
}

void PellAndroidAgentBase::AppReview() {
  PellAccountAgent::AppReview();
  mCustomAndroidJavaClass.Call("appReview", mStandardJavaObject);
}

void PellAndroidAgentBase::ChangeSDKLanguage(const std::string& languageCode) {
  PellAccountAgent::ChangeSDKLanguage(languageCode);
  mCustomAndroidJavaClass.Call("changeSDKLanguage", languageCode);
}

void PellAndroidAgentBase::RequestPermissionsNecessary(const std::string& permissionJAStr) {
  mCustomAndroidJavaClass.Call("requestPermissionsNecessary", permissionJAStr);
}

void PellAndroidAgentBase::ShareImg(std::int32_t shareType, const std::string& imgJPGFilePath,
                                    Action<std::string> onShareDone) {
  PellAccountAgent::ShareImg(shareType, imgJPGFilePath, std::move(onShareDone));
  mCustomAndroidJavaClass.Call("shareImg", mStandardJavaObject, shareType, imgJPGFilePath);
}

void PellAndroidAgentBase::Reboot() {
  PellAccountAgent::Reboot();
  RelaunchActivity();
  const AndroidObject process = AndroidObject::OpenClass("android.os.Process");
  process.Call("killProcess", process.Call<std::int32_t>("myPid"));
}

void PellAndroidAgentBase::CloseApplication() {
  WithUtilityClass([](const AndroidObject& utility) { utility.Call("KillProcess"); });
}

bool PellAndroidAgentBase::OpenApplicationURL(const std::string& url) {
  bool opened = false;
  WithUtilityClass([&](const AndroidObject& utility) {
    opened = utility.Call<bool>("OpenApplicationURL", mStandardJavaObject, url);
  });
  return opened;
}

std::int64_t PellAndroidAgentBase::GetFreeDiskSpace() {
  std::int64_t size = 0;
  const auto ask = [&](const AndroidObject& utility) {
    size = utility.Call<std::int64_t>("GetAvailableSize");
  };
  return WithUtilityClass(ask) ? size : PellAccountAgent::GetFreeDiskSpace();
}

}  // namespace Rv3::SDK
