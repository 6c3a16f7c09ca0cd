#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/HttpClient.h"
#include "host/packages/OpenBundles.h"
#include "host/packages/PackageDownloader.h"
#include "host/packages/PackageOperation.h"
#include "host/packages/PackageStore.h"

namespace NkHost {

/// A set of assets that is versioned as one. It belongs to the main thread, and to a shared_ptr.
///
/// Assets are read by the current manifest. Initialisation makes that the last version whose files were all
/// there, or else the built-in one. An update replaces it at once for this run, and for later runs only when
/// its own files are all there. The operations take turns; only downloads and reads run beside them.
class Package final : public std::enable_shared_from_this<Package> {
 public:
  using Operation = std::shared_ptr<PackageOperation>;

  /// Throws PackageError unless the name is plain.
  explicit Package(std::string name);

  const std::string& Name() const { return m_Name; }
  /// Null while there is none. An operation may replace it, so keep no pointer into it across a wait.
  const PackageManifest* Manifest() const { return m_Release ? &m_Release->manifest : nullptr; }

  /// Never uses the network. The hosted and the web mode succeed even when they find no manifest. Until it
  /// has succeeded, the package stays as it was.
  Operation Initialize(PackageOptions options);
  /// `appendTime` gets the request past any cache on the way. The timeout is on the whole request.
  std::shared_ptr<VersionOperation> RequestVersion(bool appendTime, std::chrono::milliseconds timeout);
  /// The simulated and the offline mode have one version, and stay with it whichever is asked for. The
  /// timeout is how long the manifest may bring nothing, or less than the options' minimumRate; it may take
  /// as long as that allows. A timeout of zero or less leaves the options' stallTimeout.
  Operation UpdateManifest(std::string version, std::chrono::milliseconds timeout);
  /// Removes the cached bundles that neither this run nor the next needs.
  Operation ClearUnusedCache();
  /// Removes every cached bundle, and with them the kept version. The built-in ones stay readable throughout.
  Operation ClearCache();

  /// For every missing bundle, or for those that the locations need. Only the hosted mode has any.
  std::shared_ptr<PackageDownloader> CreateDownloader(int parallelCount, int retries);
  std::shared_ptr<PackageDownloader> CreateDownloader(const std::vector<std::string>& locations,
                                                      int parallelCount, int retries);

  bool Contains(const std::string& location) const;
  std::vector<std::string> LocationsTagged(const std::vector<std::string>& tags) const;
  /// See PackageManifest::BundlesOf.
  std::vector<const BundleInfo*> BundlesOf(const std::string& location) const;
  bool NeedsDownload(const std::string& location) const;

  /// An asset's file. Code is checked once more, as the very bytes that are handed out; other assets rely on
  /// their bundle's check and on its checksum when it is opened. Throws PackageError, also when the asset has
  /// yet to be downloaded.
  ///
  /// A bundle that fails a read is out of use while a check passes over it whole in the background: no read
  /// takes anything from it, or fetches it, until the check has found it sound or removed it as damaged.
  /// Read throws meanwhile, and ReadAsync waits.
  NkBase::Bytes Read(const std::string& location);
  /// The same within the FrameBudget, fetching what is missing or turns out to be damaged.
  NkBase::Task<NkBase::Bytes> ReadAsync(std::string location);

 private:
  friend class PackageDownloader;

  struct EndTurn {
    void operator()(Package* package) const { ++package->m_TurnsEnded; }
    std::shared_ptr<Package> keptAlive;
  };
  /// Holds off the other operations that change the package, for as long as it lives.
  using Turn = std::unique_ptr<Package, EndTurn>;

  static Operation Start(NkBase::Task<> work);
  NkBase::Task<Turn> TakeTurn();

  NkBase::Task<> RunInitialize(PackageOptions options);
  NkBase::Task<> RunRequestVersion(std::shared_ptr<VersionOperation> operation, bool appendTime,
                                   std::chrono::milliseconds timeout);
  NkBase::Task<> RunUpdateManifest(std::string version, std::chrono::milliseconds timeout);
  NkBase::Task<> RunClearUnusedCache();
  NkBase::Task<> RunClearCache();
  NkBase::Task<> KeepIfComplete();

  NkBase::Task<NkBase::Bytes> Fetch(std::string fileName, HttpRequest request, bool appendTime = false) const;
  NkBase::Task<> LocateBundles(std::shared_ptr<const Release> release);
  std::vector<BundleInfo> Missing(const std::vector<const BundleInfo*>& bundles) const;

  BundleInfo BundleOf(const std::string& location) const;
  const std::filesystem::path& PathOf(const BundleInfo& bundle) const;
  NkBase::Task<NkBase::Bytes> ReadOnce(std::string location, BundleInfo bundle);
  Bundle::Request FetchIntoMemory(BundleInfo bundle) const;
  NkBase::Bytes ReadProjectFile(const std::string& location) const;
  /// Takes a bundle that a read found wrong out of use and checks it, unless a check runs already. True when
  /// it is damaged; false when it is back in use, or was not in use.
  NkBase::Task<bool> ForgetIfDamaged(BundleInfo bundle);
  /// Puts a sound bundle back in use. It never fails: a check that cannot tell takes the bundle as damaged.
  /// Each outcome but soundness is logged once.
  NkBase::Task<bool> Check(BundleInfo bundle, std::filesystem::path path);
  bool IsBeingChecked(const std::string& fileName) const;
  /// Those of the bundle and of the bundles that the location needs. Once the manifest has changed, the
  /// bundle that a read began with may be none of these.
  std::vector<NkBase::Task<bool>> ChecksOf(const BundleInfo& bundle, const std::string& location) const;

  void RequireInitialized() const;
  bool IsIn(PackagePlayMode mode) const { return m_Store && m_Store->Options().playMode == mode; }
  bool IsRemote() const { return IsIn(PackagePlayMode::Hosted) || IsIn(PackagePlayMode::Web); }

  std::string m_Name;
  std::shared_ptr<const PackageStore> m_Store;  // null until initialised
  std::shared_ptr<const Release> m_Release;
  PackageStore::Paths m_Present;
  OpenBundles m_Open;
  std::map<std::string, NkBase::Task<bool>> m_Checks;  // by file name
  std::uint64_t m_TurnsAsked = 0, m_TurnsEnded = 0;
};

}  // namespace NkHost
