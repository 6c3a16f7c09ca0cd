#pragma once

#include <filesystem>
#include <string>

#include "foundation/Delegate.h"
#include "host/engine/RuntimePlatform.h"
#include "host/engine/SystemLanguage.h"

namespace NkHost {

/// What the engine knows of the app and the device it runs on. The app fills it in.
struct AppInfo {
  /// The app's package name, such as "com.example.game".
  std::string identifier;
  std::string version;
  RuntimePlatform platform = RuntimePlatform::Linux;

  /// The installed app's own folder.
  std::filesystem::path dataPath;
  /// The built-in resources. Read-only.
  std::filesystem::path resourcesPath;
  /// Files that are shipped as they are, such as a built-in asset package. Read-only.
  std::filesystem::path streamingAssetsPath;
  /// Kept from launch to launch.
  std::filesystem::path persistentDataPath;
  /// The system may empty it between launches.
  std::filesystem::path temporaryCachePath;

  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string deviceId;
  std::string deviceModel;
  std::string operatingSystem;
  bool networkReachable = true;

  /// Shows an address in the device's browser or store.
  NkBase::Action<std::string> openUrl;
};

}  // namespace NkHost
