/*
 * Applies the stored language and sound settings and, unless NkVersion::IsOnline is set, the
 * addresses of a chosen server, then moves on to ProcedureSplash at the first update. The settings
 * come from the setting component, while the server's index comes from the engine's preferences
 * and its addresses from a JSON text resource. Those addresses are written to static fields of
 * NkConst, which other code can read afterwards.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLaunch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Runtime/Constant/Constant.h"
#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureSplash.h"
#include "GameMain/Scripts/Runtime/Sound/SoundExtension.h"
#include "NkLibs/NkConst.h"
#include "NkLibs/NkVersion.h"
#include "host/engine/Engine.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/Log.h"
#include "host/framework/SettingComponent.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"
#include "platform/settings/SettingsUtils.h"

namespace NkGame {

using namespace NkHost;
using NkLibs::AudioUtils;
using NkLibs::NkConst;
using Setting = Constant::Setting;

namespace {

constexpr std::string_view SERVER_LIST = "server_platform_config";
constexpr std::string_view SELECTED_SERVER = "_SELECTED_SERVER";

SystemLanguage ParseLanguage(const std::string& name) {
  if (const auto language = NkBase::ParseEnum<SystemLanguage>(name)) return *language;
  throw NkBase::FormatError("'" + name + "' is not a language.");
}

bool IsSupported(SystemLanguage language) {
  return language == SystemLanguage::English || language == SystemLanguage::Korean ||
         language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional;
}

// A channel with no stored volume plays at 1. The mute flag is passed in because the SFX and UI
// channels share one.
void InitChannel(AudioUtils::AudioChannels channel, bool muted, std::string_view volumeKey) {
  SoundExtension::Mute(*GameModule::Sound(), channel, muted);
  SoundExtension::SetVolume(*GameModule::Sound(), channel, GameModule::Setting()->GetFloat(volumeKey, 1));
}

}  // namespace

void ProcedureLaunch::OnEnter() {
  InitLanguageSettings();
  InitSoundSettings();
  if (!NkLibs::NkVersion::IsOnline) InitUrlData();
  FrameworkExtensions::Await::AwaitableExtensions::SubscribeEvent();
}

void ProcedureLaunch::OnUpdate(float, float) { ChangeState<ProcedureSplash>(); }

void ProcedureLaunch::InitLanguageSettings() {
  SettingComponent& settings = *GameModule::Setting();
  // Stands as the choice when no language is stored, or when the stored name does not parse and
  // the error below is logged.
  SystemLanguage language = GameModule::Localization()->Language();
  try {
    if (settings.HasSetting(Setting::Language)) {
      language = ParseLanguage(settings.GetString(Setting::Language));
    }
  } catch (const NkBase::FormatError& error) {
    Log::Error("Init language error, reason {0}", error);
  }

  // Applies to a stored language and to the localisation component's own one alike. The fallback
  // is saved, so the next launch reads English from the settings; a supported language is not
  // written back.
  if (!IsSupported(language)) {
    language = SystemLanguage::English;
    settings.SetString(Setting::Language, NkBase::EnumName(language));
    settings.Save();
  }

  NkPlatform::SettingsUtils::SetLauchLanguage(language);
  GameModule::Localization()->SetLanguage(language);
  Log::Info("Init language settings complete, current language is '{0}'.", language);
}

void ProcedureLaunch::InitSoundSettings() {
  const SettingComponent& settings = *GameModule::Setting();
  const bool bgmMuted = settings.GetBool(Setting::MusicMuted),
             sfxMuted = settings.GetBool(Setting::SoundMuted);

  AudioUtils::InitAudioChannelInfo();
  InitChannel(AudioUtils::AudioChannels::Music, bgmMuted, Setting::MusicVolume);
  InitChannel(AudioUtils::AudioChannels::SFX, sfxMuted, Setting::SoundVolume);
  // Follows the sound-effect mute but keeps a volume of its own.
  InitChannel(AudioUtils::AudioChannels::UI, sfxMuted, Setting::UISoundVolume);
  AudioUtils::isSoundMuted = sfxMuted;
  AudioUtils::isMusicMuted = bgmMuted;
  Log::Info("Init sound settings complete.");

  // Without a stored value the base component's frame rate is left as it is.
  if (settings.HasSetting(Setting::FrameCount)) {
    GameModule::Base()->SetFrameRate(settings.GetInt(Setting::FrameCount));
  }
}

void ProcedureLaunch::InitUrlData() {
  const auto text = Engine::Resources().ReadText(SERVER_LIST);
  // With no list or no stored choice, the addresses already in NkConst stay in force.
  if (!text || !Engine::Prefs().HasKey(SELECTED_SERVER)) return;
  // With exceptions off, malformed text yields a discarded value, which is not an array, so the
  // next test turns it away too.
  const auto servers = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!servers.is_array() || servers.empty()) return;

  constexpr int DEFAULT_SERVER = Rv3::SDK::PlatformLoginManager::DEFAULT_CHANNEL == 0 ? 3 : 0;
  const int selected = Engine::Prefs().GetInt(SELECTED_SERVER, DEFAULT_SERVER);
  // An index outside the list moves to the nearest end: with 3 servers, 7 becomes 2 and -1 becomes
  // 0. The test for an empty list above matters here, as it keeps the upper bound from being -1,
  // below the lower one.
  const auto& server = servers[std::clamp(selected, 0, static_cast<int>(servers.size()) - 1)];
  // Each entry must hold all the keys read here, as strings: at() throws on a missing key.
  server.at("SERVER_URL").get_to(NkConst::SERVER_URL);
  server.at("SDK_ACCOUNT_BASE_URL").get_to(NkConst::SDK_ACCOUNT_BASE_URL);
  server.at("SDK_OTHER_BASE_URL").get_to(NkConst::SDK_OTHER_BASE_URL);
  server.at("SDK_CS_BASE_URL").get_to(NkConst::SDK_CS_BASE_URL);
  // For the game logic. The bridge has made its tracker by now, and that keeps the build's address.
  server.at("SDK_TRACKER").get_to(NkConst::SDK_TRACKER);

  Rv3::SDK::SdkLog::Info("当前的配置NkConst.SERVER_URL={0}", NkConst::SERVER_URL);
  Rv3::SDK::SdkLog::Info("当前的配置NkConst.SDK_ACCOUNT_BASE_URL={0}", NkConst::SDK_ACCOUNT_BASE_URL);
}

}  // namespace NkGame
