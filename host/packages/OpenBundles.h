#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "host/packages/PackageManifest.h"
#include "host/packages/PackageServices.h"

namespace NkHost {

/// The few bundles that were used last. A decoded asset no longer needs its bundle, so they stay open only
/// to spare the next read a pass over the file.
class OpenBundles {
 public:
  /// Null when it is not open.
  std::shared_ptr<Bundle> Find(const BundleInfo& bundle) const;
  /// Makes it the one that was used last.
  void Remember(const BundleInfo& bundle, std::shared_ptr<Bundle> opened);
  void Forget(const BundleInfo& bundle);

  /// Opens a stored file, through the service if it is scrambled.
  static std::shared_ptr<Bundle> Load(const BundleInfo& bundle, const std::filesystem::path& path,
                                      const IBundleDecryption* decryption);
  static Bundle::Request LoadAsync(BundleInfo bundle, std::filesystem::path path,
                                   std::shared_ptr<const IBundleDecryption> decryption);

 private:
  std::list<std::pair<std::string, std::shared_ptr<Bundle>>> m_BySha256;  // the latest first
};

}  // namespace NkHost
