#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "host/packages/PackagePlayMode.h"
#include "host/packages/PackageServices.h"
#include "host/packages/VerifyLevel.h"

namespace NkHost {

/// Where a package finds its files, and whom it trusts.
struct PackageOptions {
  PackagePlayMode playMode = PackagePlayMode::Hosted;
  VerifyLevel verifyLevel = VerifyLevel::High;

  /// Holds the folder "Assets" that the simulated mode loads from.
  std::filesystem::path projectFolder;
  /// The package as it was packed when the app was built, whole or in part. The hosted mode can do without.
  std::filesystem::path builtInFolder;
  /// The hosted mode's. It is emptied when another version of the app finds it.
  std::filesystem::path cacheFolder;
  std::string appVersion;
  /// A remote file's address is this, "/" and its name.
  std::string hostUrl;

  /// The publisher's. Only the simulated mode can do without.
  std::string publicKey;
  std::shared_ptr<const IBundleDecryption> decryption;
  std::shared_ptr<const IWebBundleDecryption> webDecryption;
  std::shared_ptr<const IManifestRestore> manifestRestore;

  /// In real time: how long a transfer may bring nothing, and the pause before a file is tried again.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
  std::chrono::milliseconds retryPause{200};
  /// In bytes a second, on average over each stallTimeout: a bundle or manifest download that brings less
  /// has stalled too, once all the transfers under way together bring less (see HttpRequest). A file may
  /// take as long as that allows.
  std::uint32_t minimumRate = 1 << 10;
};

}  // namespace NkHost
