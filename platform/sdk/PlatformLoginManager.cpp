#include "platform/sdk/PlatformLoginManager.h"

#include "NkLibs/NkVersion.h"
#include "host/device/AndroidObject.h"
#include "host/engine/Engine.h"
#include "platform/sdk/SdkLog.h"

namespace Rv3::SDK {

using NkHost::Engine;
using NkHost::EngineLog;

namespace {

std::string Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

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

}  // namespace

std::string PlatformLoginManager::Channel() const {
  if (channel.empty()) channel = GetChannel();
  return channel;
}

void PlatformLoginManager::SetChannel(std::string_view value) { channel = Trim(value); }

std::string PlatformLoginManager::DevFlag() const {
  if (devFlag.empty()) devFlag = GetDEVFlag();
  return Trim(devFlag);
}

void PlatformLoginManager::SetDevFlag(std::string_view value) { devFlag = Trim(value); }

std::string PlatformLoginManager::GetChannel() {
  EngineLog::Info("[SDK] ：start channel");
  const std::string result = ReadBuildConfig("ENGINE_CHANNEL", DEV);
  EngineLog::Info("[SDK] ：channel=" + result);
  return Trim(result);
}

std::string PlatformLoginManager::GetDEVFlag() const {
  if (IsInsertSDK()) return {};
  std::string result = ReadBuildConfig("DEV_FLAG", "");
  SdkLog::Info("[SDK] ：devFlag={0}", result);
  return result;
}

bool PlatformLoginManager::IsTestOnline() const { return NkLibs::NkVersion::IsOnline; }

void PlatformLoginManager::CloseApplication() { Engine::Quit(); }

}  // namespace Rv3::SDK
