#pragma once

#include <cstdint>
#include <string>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "platform/localization/CustomLocalizationComponent.h"

namespace NkGame {

/// The ids of the launch table. Every region's table has them all.
enum class LaunchText : std::int32_t {
  Preloading = 1001,  ///< takes the percentage
  NoNetwork = 1002,
  RequestingVersion = 1003,
  ClearingCache = 1004,
  CacheCleared = 1005,
  CreatingDownloader = 1006,
  AskDownload = 1007,  ///< takes the number of files and the megabytes
  DownloadStarted = 1008,
  AskRetryDownload = 1009,
  Downloading = 1010,  ///< takes the megabytes done and in all
  DownloadOver = 1012,
  InitPackageFailed = 1013,
  AskRetryInitPackage = 1014,
  RetryingInitPackage = 1015,
  InitResources = 1016,
  UpdatingManifest = 1017,
  AskRetryUpdate = 1018,
  UpdatingVersion = 1019,
  AskNoNetwork = 1020,
  EnteringGame = 1021,
  PopTitle = 1023,
  StartingSdk = 1024,
  CheckingAppVersion = 1025,
  AskRetryAppVersion = 1026,
  AskUpdateApp = 1027,
  Cancel = 1028,
  Confirm = 1029,
};

/// In the language in force. `args` fill its placeholders.
template <class... Args>
std::string TextOf(LaunchText text, const Args&... args) {
  return GameModule::Localization()->GetString(static_cast<std::int32_t>(text), args...);
}

}  // namespace NkGame
