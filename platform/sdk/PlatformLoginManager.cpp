#include "platform/sdk/PlatformLoginManager.h"

#include "NkLibs/NkVersion.h"
#include "host/device/AndroidObject.h"
#include "host/engine/Engine.h"
#include "host/engine/Files.h"
#include "platform/ads/InlandAdReward.h"
#include "platform/ads/OverseaAdReward.h"
#include "platform/agents/PellAndroidAccountAgent.h"
#include "platform/agents/PellOverseaAndroidAccountAgent.h"
#include "platform/config/ChannelConfig.h"
#include "platform/config/PellPlatInfoConfig.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/sdk/SdkLog.h"
#include "platform/sdk/SdkText.h"
#include "platform/settings/SettingsUtils.h"
#include "platform/telemetry/PellTracker.h"

namespace Rv3::SDK {

using NkHost::Engine;
using NkHost::EngineLog;

namespace {

std::string ReadBuildConfig(std::string_view field, std::string_view fallback) {
  const std::string javaName = Engine::App().identifier + ".BuildConfig";
  SdkLog::Info("[SDK] javaName={0}", javaName);
  try {
    return NkHost::AndroidObject::OpenClass(javaName).Get<std::string>(field);
  } catch (const NkHost::InteropError& error) {
    SdkLog::Error("获取渠道失败: {0}", error.what());
    return std::string(fallback);
  }
}

void CountLaunch() {
  const auto before = static_cast<unsigned>(Engine::Prefs().GetInt(PellTracker::app_funnel));
  Engine::Prefs().SetInt(PellTracker::app_funnel, static_cast<int>(before + 1));
}

}  // namespace

constinit std::shared_ptr<NkPlatform::PlatInfoConfig> PlatformLoginManager::s_PlatConfig;

void PlatformLoginManager::Init() { tracker = std::make_unique<PellTracker>(); }

std::string PlatformLoginManager::Channel() const {
  if (channel.empty()) channel = GetChannel();
  return channel;
}

void PlatformLoginManager::SetChannel(std::string_view value) { channel = Trim(value); }

std::string PlatformLoginManager::DevFlag() const {
  if (devFlag.empty()) devFlag = GetDEVFlag();
  return std::string(Trim(devFlag));
}

void PlatformLoginManager::SetDevFlag(std::string_view value) { devFlag = Trim(value); }

std::string PlatformLoginManager::GetChannel() {
  EngineLog::Info("[SDK] ：start channel");
  const std::string result = ReadBuildConfig("ENGINE_CHANNEL", DEV);
  EngineLog::Info("[SDK] ：channel=" + result);
  return std::string(Trim(result));
}

std::string PlatformLoginManager::GetDEVFlag() const {
  if (IsInsertSDK()) return {};
  std::string result = ReadBuildConfig("DEV_FLAG", "");
  SdkLog::Info("[SDK] ：devFlag={0}", result);
  return result;
}

bool PlatformLoginManager::IsTestOnline() const { return NkLibs::NkVersion::IsOnline; }

NkPlatform::PlatInfoConfig& PlatformLoginManager::RequirePlatConfig() {
  if (!s_PlatConfig) {
    throw NkBase::NullReferenceError("There is no platform configuration before Initialize.");
  }
  return *s_PlatConfig;
}

void PlatformLoginManager::Initialize(SdkCallback initDone, NkBase::Action<std::int32_t> initFailed) {
  CountLaunch();
  mClientVersion = Engine::App().version;
  SdkLog::Info("[sdk]当前渠道={0}", Channel());
  const auto reported = [this, done = std::move(initDone)](const std::optional<std::string>& result) {
    appConst.Init();
    ReportLaunchStep(LaunchStep::SDK_INITIALISED);
    ReportStatsEvent("open");
    if (done) done(result);
  };
  InitSDK(reported, std::move(initFailed));
}

void PlatformLoginManager::InitSDK(SdkCallback initDone, NkBase::Action<std::int32_t> initFailed) {
  const std::string config = ModifySDKLanguageType(GetCurrentServerConfig());
  SdkLog::Info("SDK config={0}", ChannelConfig::WithoutSecrets(config));

  if (!mAccountAgent && IsInsertSDK()) {
    if (IsOversea()) {
      mAccountAgent = std::make_unique<PellOverseaAndroidAccountAgent>(config, mClientVersion);
    } else {
      mAccountAgent = std::make_unique<PellAndroidAccountAgent>(config, mClientVersion);
    }
    s_PlatConfig = std::make_shared<NkPlatform::PellPlatInfoConfig>();
  }
  if (!s_PlatConfig) s_PlatConfig = std::make_shared<NkPlatform::PlatInfoConfig>();

  if (mAccountAgent) {
    mAccountAgent->onInitFailed = std::move(initFailed);
    return mAccountAgent->Initialize(std::move(initDone));
  }
  EngineLog::Info("选择了SDK登录，但是没有选择对应的登陆类型，SDK初始化失败。");
  initDone(std::nullopt);
}

void PlatformLoginManager::GetCollectRes(SdkCallback action) {
  SdkLog::Info("PlatformLoginManager.ReqMainUrl() action:{0}", DescribeCallback(action));
  if (mAccountAgent) return mAccountAgent->GetCollectRes(std::move(action));
  if (action) action(std::nullopt);
}

void PlatformLoginManager::GetGameResUrls(SdkCallback done) {
  if (mAccountAgent) return mAccountAgent->GetGameResUrls(mClientVersion, std::move(done));
  if (done) done("editor");
}

void PlatformLoginManager::ReqGateInfo(SdkCallback action) {
  mOnGetGateInfo = std::move(action);
  Forward(&Agent::RequestGateInfo, mClientVersion, SdkCallback(this, &PlatformLoginManager::OnGetGateInfo));
}

void PlatformLoginManager::CloseApplication() {
  if (mAccountAgent) return mAccountAgent->CloseApplication();
  Engine::Quit();
}

void PlatformLoginManager::LogOut() {
  if (mAccountAgent) return mAccountAgent->LogOut();
  Engine::Quit();
}

std::string PlatformLoginManager::GetCurrentServerConfig() const {
  if (!IsPell()) return {};
  return (IsOversea() ? ChannelConfigOversea().ToJson() : ChannelConfigInland().ToJson()).ToString();
}

std::string PlatformLoginManager::ModifySDKLanguageType(const std::string& config) {
  if (config.empty()) return config;
  const auto localization = NkHost::FrameworkComponent::Find<NkPlatform::CustomLocalizationComponent>();
  const std::string regionCode = ConvertSystemLanToRegionCode(localization->Language());
  const JsonValue json = JsonValue::ParseObject(config);
  return (json.Has("LANGUAGE_TYPE") ? json.With("LANGUAGE_TYPE", regionCode) : json).ToString();
}

std::string PlatformLoginManager::ConvertSystemLanToRegionCode(NkHost::SystemLanguage language) {
  return NkPlatform::SettingsUtils::ConvertSystemLanToRegionCode(language);
}

std::string PlatformLoginManager::GetReqServerListJson() {
  const std::string& text = RequirePlatConfig().ReqServerListJson();
  if (text.empty()) return {};
  const JsonValue servers = JsonValue::ParseObject(text);
  if (!servers.Has("QA")) throw std::out_of_range("The server list has no entry 'QA'.");
  return servers["QA"].Text();
}

std::string PlatformLoginManager::ReadWindowsChannel() {
  const std::filesystem::path path = Engine::App().dataPath / "channel.txt";
  if (auto text = NkHost::ReadTextFile(path)) return *std::move(text);
  throw std::filesystem::filesystem_error("Cannot read the channel", path,
                                          std::make_error_code(std::errc::no_such_file_or_directory));
}

void PlatformLoginManager::ChangeSDKServer(SdkCallback action) {
  mOnChangeSdkServer = std::move(action);
  Forward(&Agent::ChangeSDKServer, SdkCallback(this, &PlatformLoginManager::OnChangeSDKServer));
}

void PlatformLoginManager::OnGetGateInfo(const std::optional<std::string>& para) const {
  if (mOnGetGateInfo) mOnGetGateInfo(para);
}

void PlatformLoginManager::OnChangeSDKServer(const std::optional<std::string>& para) const {
  if (mOnChangeSdkServer) mOnChangeSdkServer(para);
}

void PlatformLoginManager::Login(NkBase::Action<> loginDone) {
  ReportLaunchStep(LaunchStep::LOGIN);
  Forward(&Agent::Login, std::move(loginDone));
}

void PlatformLoginManager::ReportLaunchStep(std::int32_t step) {
  SendBestEffort(NkBase::Format("launch step {0}", step), [&] { TrackLaunchStep(0, step); });
}

void PlatformLoginManager::ReportStatsEvent(const std::string& eventName) {
  SendBestEffort(eventName, [&] { StatsEvent(eventName); });
}

void PlatformLoginManager::SendBestEffort(std::string_view event, const NkBase::Action<>& send) {
  try {
    send();
  } catch (...) {
    EngineLog::Error(NkBase::Format("The statistics event '{0}' was not sent: {1}", event,
                                    NkBase::Describe(std::current_exception())));
  }
}

void PlatformLoginManager::TrackCustomEvent(const std::string& customEventName,
                                            const Agent::EventAttributes& customAttributes) {
  Forward(&Agent::TrackCustomEvent, customEventName, std::nullopt);
  Forward(&Agent::TrackSeCustomEvent, customEventName, customAttributes);
}

void PlatformLoginManager::InitADReward(const std::vector<std::string>& args) {
  if (adReward || !IsInsertSDK()) return;
  if (IsOversea()) {
    adReward = std::make_unique<OverseaAdReward>();
  } else {
    adReward = std::make_unique<InlandAdReward>();
  }
  adReward->InitSDK(args);
}

void PlatformLoginManager::ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId) {
  if (adReward) return adReward->ShowRewardVideoAd(std::move(action), goodsId);
  if (action) action(ADState::LOAD_FAIL);
}

void PlatformLoginManager::OpenForceUpdateView(const std::any&) {
  if (!mAccountAgent) return;
  mAccountAgent->OpenForceUpdateView(RequirePlatConfig().AppUpdateUrl());
  CloseApplication();
}

void PlatformLoginManager::DeleteDeeplinkParam() {
  mDeepLinkParam.clear();
  Forward(&Agent::DeleteDeeplinkParam);
}

}  // namespace Rv3::SDK
