/*
 * Answers questions about paths, servers and language codes from one settings asset that is loaded
 * on demand and then shared. The record accessors go through RequireGlobalSettings, which relies
 * on GlobalSettings for the load, so a change made through one of them is seen by all later
 * readers. Download addresses also draw on the constants in NkConst and NkVersion and on the
 * running platform. The language code is separate state, which needs no asset.
 */
#include "platform/settings/SettingsUtils.h"

#include <algorithm>

#include "NkLibs/NkConst.h"
#include "NkLibs/NkVersion.h"
#include "host/framework/localization/LocalizationComponent.h"

namespace NkPlatform {

using namespace NkHost;
using NkLibs::NkConst;
using NkLibs::NkVersion;

namespace {

// For example, "base/", "" and "a\b" give "base/a/b": the empty part adds no slash, and an
// existing one is not doubled.
std::string JoinPath(std::initializer_list<std::string_view> parts) {
  std::string path;
  for (const std::string_view given : parts) {
    if (given.empty()) continue;
    std::string part(given);
    std::ranges::replace(part, '\\', '/');
    // Tested after the backslashes are replaced, so a part that begins with a backslash also
    // discards what came before.
    if (part.starts_with('/')) path.clear();
    if (!path.empty() && !path.ends_with('/')) path += '/';
    path += part;
  }
  return path;
}

// The codes mix languages and countries: Japanese is "jp", where the ISO language code is "ja",
// and Traditional Chinese is "tw".
const char* RegionCodeOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "en";
    case SystemLanguage::French: return "fr";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Japanese: return "jp";
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::Thai: return "th";
    case SystemLanguage::ChineseTraditional: return "tw";
    default: return "cn";
  }
}

}  // namespace

std::string SettingsUtils::lanCode = "cn";
Handle<LauncherSettingsAsset> SettingsUtils::m_EngineGlobalSettings;

Handle<LauncherSettingsAsset> SettingsUtils::GlobalSettings() {
  // An empty handle is not remembered as a failure, so each call tries the load again until one
  // succeeds.
  if (!m_EngineGlobalSettings) {
    m_EngineGlobalSettings = GetSingletonAssetsByResources<LauncherSettingsAsset>(GlobalSettingsPath);
  }
  return m_EngineGlobalSettings;
}

// Turns an empty handle into an exception, which lets the accessors return plain references.
LauncherSettingsAsset& SettingsUtils::RequireGlobalSettings() {
  if (const auto asset = GlobalSettings()) return *asset;
  throw NkBase::InvalidOperationError(
      NkBase::Format("The built-in resource '{0}' is missing.", GlobalSettingsPath));
}

FrameworkGlobalSettings& SettingsUtils::FrameworkGlobalSettings() {
  return RequireGlobalSettings().FrameworkGlobalSettings();
}

HotUpdateGlobalSettings& SettingsUtils::HotUpdateGlobalSettings() {
  return RequireGlobalSettings().HotUpdateGlobalSettings();
}

const ResourcesArea& SettingsUtils::ResourcesArea() { return FrameworkGlobalSettings().ResourcesArea(); }

// The whole list is replaced, so references to its former elements must not be kept across this
// call.
void SettingsUtils::SetHotUpdateAssemblies(std::vector<std::string> assemblies) {
  HotUpdateGlobalSettings().HotUpdateAssemblies = std::move(assemblies);
}

void SettingsUtils::SetAOTMetaAssemblies(std::vector<std::string> assemblies) {
  HotUpdateGlobalSettings().AOTMetaAssemblies = std::move(assemblies);
}

std::string SettingsUtils::GetAppUpdateUrl() { return NkConst::CDN_URL; }

std::string SettingsUtils::CompleteDownLoadPath() { return NkConst::CDN_URL; }

std::string SettingsUtils::GetResDownLoadPath(std::string_view fileName) {
  // With area "Default", version "1.2" and file "a.bin" on Android, the base is followed by
  // "/Default/1.2/Android/a.bin". The platform name is a temporary, which lives until JoinPath has
  // copied it.
  return JoinPath(
      {NkConst::CDN_URL, ResourcesArea().ResAdminType(), NkVersion::Version, GetPlatformName(), fileName});
}

std::string SettingsUtils::GetPlatformName() {
  switch (const RuntimePlatform platform = Engine::App().platform) {
    case RuntimePlatform::MacEditor:
    case RuntimePlatform::MacPlayer: return "MacOS";
    case RuntimePlatform::WindowsPlayer: return "StandaloneWindows64";
    // The Windows editor uses the Android folder, not that of the Windows player.
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "iOS";
    case RuntimePlatform::Web: return std::string(NkVersion::WebGLTarget);
    default: throw NkBase::NotSupportedError(NkBase::Format("Platform '{0}' is not supported.", platform));
  }
}

std::optional<ServerIpAndPort> SettingsUtils::FindServerIpAndPort(std::string_view channelName) {
  const auto& settings = FrameworkGlobalSettings();
  // From here the name may be a view into the settings, which stay unchanged during the search.
  if (channelName.empty()) channelName = settings.CurUseServerChannel();
  for (const ServerChannelInfo& channel : settings.ServerChannelInfos()) {
    // A matching channel without its chosen server does not end the search, so a later channel of
    // the same name can still answer.
    if (channel.ChannelName != channelName) continue;
    for (const ServerIpAndPort& server : channel.ServerIpAndPorts) {
      if (server.ServerName == channel.CurUseServerName) return server;
    }
  }
  return std::nullopt;
}

// The address and the port are each looked up by a separate search; FindServerIpAndPort gives both
// at once.
std::string SettingsUtils::GetServerIp(std::string_view channelName) {
  return FindServerIpAndPort(channelName).value_or(ServerIpAndPort()).Ip;
}

std::int32_t SettingsUtils::GetServerPort(std::string_view channelName) {
  return FindServerIpAndPort(channelName).value_or(ServerIpAndPort()).Port;
}

std::string SettingsUtils::GetConfigAsset(std::string_view assetName) {
  // No slash is inserted, so the folder setting must end in one: by default "a.json" becomes
  // "Assets/GameResource/Configs/a.json".
  return FrameworkGlobalSettings().ConfigFolderName() + std::string(assetName);
}

// The LocalizationComponent must already exist, since it is dereferenced at once.
std::string SettingsUtils::GetDictionaryAsset(std::string_view assetName, bool fromBytes) {
  return NkBase::Format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}",
                        FrameworkComponent::Find<LocalizationComponent>()->Language(), assetName,
                        fromBytes ? "bytes" : "xml");
}

void SettingsUtils::SetLauchLanguage(SystemLanguage systemLanguage) {
  Log::Debug("测试log={0}", systemLanguage);
  // A language without a code of its own sets "cn" here rather than keeping the earlier choice.
  lanCode = ConvertSystemLanToRegionCode(systemLanguage);
}

std::string SettingsUtils::ConvertSystemLanToRegionCode(SystemLanguage systemLanguage) {
  std::string regionCode = RegionCodeOf(systemLanguage);
  Log::Debug("测试log,regionCode={0}", regionCode);
  return regionCode;
}

}  // namespace NkPlatform
