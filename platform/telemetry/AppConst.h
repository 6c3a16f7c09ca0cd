#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Rv3::SDK {

/// What every tracker record says of the device, the launch and the player.
struct AppConst {
  /// Draws the launch identifier and tags the crash reports with it.
  AppConst();

  /// Fills in the device's texts, which are not read before the SDK has initialised.
  void Init();

  /// Milliseconds since 1970, UTC.
  static std::int64_t GetNowTimestamp();
  /// The digest in lower-case hexadecimal.
  static std::string MD5Encrypt(std::string_view input);

  std::int32_t worldId = 1;
  std::string startId;
  std::string uniqueId;
  std::int32_t platform = 1;
  std::int32_t mpPlatform = 0;
  std::string osVersion;
  std::string deviceId;
  std::string deviceModel;

  /// These are the game logic's to set.
  std::string nickName;
  std::int32_t roleLv = 0;
  std::int32_t roleStageId = 0;
  std::uint64_t sdkUid = 0;
  std::uint64_t uid = 0;
  std::string ip = "127.0.0.1";
};

}  // namespace Rv3::SDK
