#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sample/device/SimulatedDevice.h"
#include "sample/services/GameServer.h"
#include "sample/services/LocalServices.h"

namespace NkSample {

struct WorldOptions {
  std::string channel = "pellOversea";
  /// The root of the local content-delivery network.
  std::filesystem::path cdnFolder;
  /// In place of the local one.
  std::optional<std::string> cdnUrl;
  /// What the version record names. By default the version that was last published to the folder.
  std::optional<std::string> packageVersion;
};

/// All that the app talks to, inside its own process: the device, the publisher's services, the
/// content-delivery network and the game server. It points the app's addresses at them, so make it once the
/// engine runs and before the scene starts.
struct LocalWorld {
  explicit LocalWorld(const WorldOptions& options);

  LocalServices services;
  GameServer gameServer;
  SimulatedDevice device;
};

}  // namespace NkSample
