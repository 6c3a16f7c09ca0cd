#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "host/packages/PackageManifest.h"
#include "host/packages/PackageOptions.h"

namespace NkHost {

/// A manifest that has passed, with the file that it came as.
struct Release {
  PackageManifest manifest;
  NkBase::Bytes file;
};

/// A package's files on the device: the built-in ones, and the cache.
///
///     AppVersion      the version of the app that filled the cache
///     Kept.manifest   the last version whose files were all there
///     Bundles/
///
/// Every change is ordered so that the kept version stays whole wherever the process is killed. The store
/// remembers nothing, any thread may call it, and all but its accessors block on the disk.
class PackageStore {
 public:
  /// Where each bundle that has passed lies, by its file's name.
  using Paths = std::map<std::string, std::filesystem::path>;

  PackageStore(std::string package, PackageOptions options);

  const PackageOptions& Options() const { return m_Options; }
  std::string Url(const std::string& fileName) const { return m_Options.hostUrl + "/" + fileName; }
  std::filesystem::path CachePath(const BundleInfo& bundle) const { return m_Bundles / bundle.FileName(); }
  bool IsInCache(const std::filesystem::path& path) const { return path == m_Bundles / path.filename(); }

  /// Makes the cache's folders, and empties a cache that another version of the app filled.
  void Prepare() const;

  /// Throws PackageError, under that name, unless the file is the publisher's manifest of this package and,
  /// when one is given, of that version.
  std::shared_ptr<const Release> OpenRelease(const std::string& fileName, NkBase::Bytes file,
                                             const std::optional<std::string>& version) const;
  /// Null when there is none.
  std::shared_ptr<const Release> BuiltInRelease() const;
  /// What a hosted launch begins with: the kept version if its manifest still passes, or else the built-in
  /// one.
  std::shared_ptr<const Release> LaunchRelease() const;

  /// The bundles that pass, from the cache or else from the built-in files, as far as the play mode has
  /// these.
  Paths Locate(const std::vector<BundleInfo>& bundles, const std::stop_token& stop) const;
  /// Whether the file fails the highest level. If so, it is discarded. A stopped check removes nothing and
  /// gives false.
  bool DiscardIfDamaged(const BundleInfo& bundle, const std::filesystem::path& path,
                        const std::stop_token& stop) const;
  /// Removes the file if it is the cache's, as far as the disk lets it.
  void Discard(const std::filesystem::path& path) const;

  /// Makes it the kept version. Its bundles must have passed; nothing happens when one has gone since.
  void Keep(const Release& release) const;
  /// Removes the bundles that neither this manifest nor that of LaunchRelease lists.
  void RemoveUnused(const PackageManifest& manifest) const;
  /// Removes the kept manifest and every bundle.
  void Clear() const;

 private:
  std::shared_ptr<const Release> KeptRelease() const;

  std::string m_Package;
  PackageOptions m_Options;
  std::filesystem::path m_AppVersion, m_Kept, m_Bundles;
};

}  // namespace NkHost
