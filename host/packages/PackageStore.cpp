/*
 * Manages a package's files on the disk: it opens signed manifests, finds the bundles that pass
 * their check, and keeps the cache in step with the release in use. Prepare comes first, as it
 * makes the folders that the other cache methods write to and list. After that Locate finds the
 * bundles, Keep records a release once its bundles are there, and RemoveUnused deletes what
 * neither that manifest nor the next launch needs. Bundles reach the disk before the manifest that
 * lists them, and on clearing the manifest goes first.
 */
#include "host/packages/PackageStore.h"

#include <set>
#include <utility>

#include "host/engine/EngineLog.h"
#include "host/engine/Files.h"
#include "host/engine/StagedFile.h"
#include "host/packages/BundleCheck.h"
#include "host/packages/PackageError.h"
#include "host/packages/PackageNames.h"

namespace NkHost {
namespace {

namespace fs = std::filesystem;

void Store(const fs::path& path, NkBase::ByteView content) {
  ReplaceFile(path, content);
  FlushFolder(path.parent_path());
}

// The paths are compared as they are written, so the wanted ones must be built from the same
// folder, as CachePath does. Files with another extension stay.
void RemoveBundlesBut(const fs::path& folder, const std::set<fs::path>& wanted) {
  for (const fs::path& path : fs::directory_iterator(folder)) {
    if (path.extension() == ".bundle" && !wanted.contains(path)) fs::remove(path);
  }
}

}  // namespace

PackageStore::PackageStore(std::string package, PackageOptions options)
    : m_Package(std::move(package)),
      m_Options(std::move(options)),
      m_AppVersion(m_Options.cacheFolder / "AppVersion"),
      m_Kept(m_Options.cacheFolder / "Kept.manifest"),
      m_Bundles(m_Options.cacheFolder / "Bundles") {}

void PackageStore::Prepare() const {
  fs::create_directories(m_Bundles);
  StagedFile::RemoveLeftovers(m_Options.cacheFolder);
  StagedFile::RemoveLeftovers(m_Bundles);
  if (ReadTextFile(m_AppVersion) == m_Options.appVersion) return;
  // The cache is emptied before the new version is written. If the process is killed in between,
  // the old version still differs at the next launch, and the clearing is done again.
  Clear();
  Store(m_AppVersion, NkBase::AsBytes(m_Options.appVersion));
}

std::shared_ptr<const Release> PackageStore::OpenRelease(const std::string& fileName, NkBase::Bytes file,
                                                         const std::optional<std::string>& version) const {
  PackageManifest manifest;
  try {
    const auto& restore = m_Options.manifestRestore;
    manifest = PackageManifest::Open(restore ? restore->RestoreManifest(file) : file, m_Options.publicKey);
  } catch (const NkBase::FormatError& error) {
    throw PackageError(fileName, error.what());
  }
  // A signature proves who published the manifest, not that it is the one asked for: another
  // package's, or an older version's, would pass it too.
  if (manifest.package != m_Package || (version && manifest.version != version)) {
    throw PackageError(fileName, "It is the manifest of " + manifest.package + " " + manifest.version + ".");
  }
  // The file is stored as it came, before RestoreManifest, because KeptRelease sends it through
  // OpenRelease again.
  return std::make_shared<Release>(Release{std::move(manifest), std::move(file)});
}

// No version is demanded here, since the kept manifest is itself the record of which version was
// kept.
std::shared_ptr<const Release> PackageStore::KeptRelease() const try {
  auto file = ReadFile(m_Kept);
  return file ? OpenRelease(m_Kept, std::move(*file), std::nullopt) : nullptr;
} catch (const PackageError& error) {
  EngineLog::Warning(error.what());  // an update replaces it, which a failed initialisation would prevent
  return nullptr;
}

std::shared_ptr<const Release> PackageStore::BuiltInRelease() const {
  const fs::path versionPath = m_Options.builtInFolder / VersionFileName(m_Package, "");
  const auto versionFile = ReadFile(versionPath);
  // Without a version file there is no built-in release, which is no error. A version file whose
  // manifest is absent is one.
  if (!versionFile) return nullptr;
  const std::string version = ParseVersionFile(versionPath, *versionFile);
  const fs::path path = m_Options.builtInFolder / ManifestFileName(m_Package, version);
  auto file = ReadFile(path);
  if (!file) throw PackageError(path.native(), "There is no such file.");
  return OpenRelease(path, std::move(*file), version);
}

std::shared_ptr<const Release> PackageStore::LaunchRelease() const {
  if (auto kept = KeptRelease()) return kept;
  return BuiltInRelease();
}

PackageStore::Paths PackageStore::Locate(const std::vector<BundleInfo>& bundles,
                                         const std::stop_token& stop) const {
  const bool hosted = m_Options.playMode == PackagePlayMode::Hosted;
  if (!hosted && m_Options.playMode != PackagePlayMode::Offline) return {};

  Paths paths;
  const auto take = [&](const BundleInfo& bundle, const fs::path& path) {
    try {
      if (BundleCheck::Passes(path, bundle, m_Options.verifyLevel, stop)) paths[bundle.FileName()] = path;
    } catch (const fs::filesystem_error& error) {
      EngineLog::Warning(error.what());  // the next download replaces it
    }
  };
  for (const BundleInfo& bundle : bundles) {
    // The cache is tried first, and the built-in file only if the cached one did not pass. A
    // bundle that passes in neither place is left out of the result.
    if (hosted) take(bundle, CachePath(bundle));
    if (!paths.contains(bundle.FileName())) take(bundle, m_Options.builtInFolder / bundle.FileName());
  }
  return paths;
}

bool PackageStore::DiscardIfDamaged(const BundleInfo& bundle, const fs::path& path,
                                    const std::stop_token& stop) const {
  // Passes may give false just because it was stopped, so the stop is asked about after it; asked
  // before, a stop during the check would look like damage.
  if (BundleCheck::Passes(path, bundle, VerifyLevel::High, stop) || stop.stop_requested()) return false;
  // A built-in file is left in place by this, but the result is still true.
  Discard(path);
  return true;
}

void PackageStore::Discard(const fs::path& path) const {
  std::error_code ignored;
  if (IsInCache(path)) fs::remove(path, ignored);
}

void PackageStore::Keep(const Release& release) const {
  if (ReadFile(m_Kept) == release.file) return;
  for (const BundleInfo& bundle : release.manifest.bundles) {
    if (!fs::exists(CachePath(bundle)) && !fs::exists(m_Options.builtInFolder / bundle.FileName())) return;
  }
  // The bundles' folder is flushed before the manifest is replaced, so that a crash cannot leave a
  // kept manifest whose bundles never reached the disk.
  FlushFolder(m_Bundles);
  Store(m_Kept, release.file);
}

void PackageStore::RemoveUnused(const PackageManifest& manifest) const {
  // The disk is asked, and flushed, so that this spares exactly what the next launch will load.
  FlushFolder(m_Options.cacheFolder);
  std::set<fs::path> wanted;
  for (const BundleInfo& bundle : manifest.bundles) wanted.insert(CachePath(bundle));
  // This may be another release than the given one. If 1.2 is in use but Keep returned early and
  // 1.1 is still kept, the bundles of both are spared.
  if (const auto next = LaunchRelease()) {
    for (const BundleInfo& bundle : next->manifest.bundles) wanted.insert(CachePath(bundle));
  }
  RemoveBundlesBut(m_Bundles, wanted);
}

void PackageStore::Clear() const {
  // The manifest goes first: a crash after this leaves bundles that no kept manifest lists, rather
  // than a manifest whose bundles are gone.
  if (fs::remove(m_Kept)) FlushFolder(m_Options.cacheFolder);
  RemoveBundlesBut(m_Bundles, {});
}

}  // namespace NkHost
