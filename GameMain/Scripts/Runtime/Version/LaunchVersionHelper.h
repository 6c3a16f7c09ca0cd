#pragma once

#include <cstdint>
#include <string>

#include "GameMain/Scripts/Runtime/Version/VersionBean.h"
#include "host/framework/IVersionHelper.h"

namespace NkGame {

/// Reports the versions of the version file, when the scene names it as the version helper. The file is read
/// as the game starts. Main thread only.
class LaunchVersionHelper final : public NkHost::IVersionHelper {
 public:
  static constexpr const char* UNMODIFIED_VERSION = "0.0.0";

  static std::string DefaultInternalGameVersion;
  static std::string DefaultResourceVersion;
  static std::string DefaultCodeVersion;
  static std::string DefaultConfigVersion;
  static std::int32_t DefaultBuildId;

  static void SetVersion(const VersionBean& version);
  static void PrintVersion();

  /// The app's own.
  std::string GameVersion() const override;
  std::string InternalGameVersion() const override { return DefaultInternalGameVersion; }
  std::string ResourceVersion() const override { return DefaultResourceVersion; }
  std::string CodeVersion() const override { return DefaultCodeVersion; }
  std::string ConfigVersion() const override { return DefaultConfigVersion; }
  std::int32_t BuildId() const override { return DefaultBuildId; }
};

}  // namespace NkGame
