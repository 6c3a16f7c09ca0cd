#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "foundation/Bytes.h"
#include "platform/resource/PackageKeys.h"
#include "tools/pack/Packer.h"

namespace NkTest {

/// Each asset's location with its file.
using AssetFiles = std::map<std::string, NkBase::Bytes>;

/// Packs as the game's publisher would, with the sample's scrambling key and a key pair of its own.
class TestPublisher {
 public:
  TestPublisher();

  /// Makes an app with these built-in resources trust this publisher. See EngineTest::UseOwnResources.
  void WriteKeys(const std::filesystem::path& resources) const;

  /// The version becomes the current one of each channel in `options`.
  NkHost::PackageManifest Publish(const AssetFiles& assets, const std::string& version,
                                  const std::filesystem::path& output) const;

  NkPlatform::PackageKeys keys;
  /// At first for the built-in channel and "pellOversea".
  NkPack::PackOptions options;
};

}  // namespace NkTest
