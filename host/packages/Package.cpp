#include "host/packages/Package.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/packages/Background.h"
#include "host/packages/PackageError.h"
#include "host/packages/PackageNames.h"
#include "host/packages/PackageSystem.h"

// Bringing a package up to date. Reading from it is in PackageReading.cpp.
namespace NkHost {
namespace {

namespace fs = std::filesystem;

using NkBase::Bytes;
using NkBase::Task;

constexpr std::uint64_t MAX_VERSION_FILE_SIZE = 256;
constexpr std::uint64_t MAX_MANIFEST_SIZE = 32 << 20;

/// The project's files, as the assets of one bundle that has no name.
std::shared_ptr<const Release> SimulatedRelease(const std::string& package, const fs::path& project) {
  PackageManifest manifest = {.package = package, .version = "Simulated", .bundles = {BundleInfo()}};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(project / "Assets")) {
    if (entry.is_regular_file()) manifest.assets[entry.path().lexically_relative(project)] = 0;
  }
  return std::make_shared<Release>(Release{std::move(manifest)});
}

std::shared_ptr<const Release> FirstRelease(const std::string& package, const PackageStore& store) {
  const PackageOptions& options = store.Options();
  if (options.playMode != PackagePlayMode::Simulated && options.publicKey.empty()) {
    throw PackageError(package, "The app has no public key to check the package's manifest with.");
  }
  switch (options.playMode) {
    case PackagePlayMode::Simulated: return SimulatedRelease(package, options.projectFolder);
    case PackagePlayMode::Offline:
      if (auto builtIn = store.BuiltInRelease()) return builtIn;
      throw PackageError(options.builtInFolder.native(), "The app has no built-in package.");
    case PackagePlayMode::Hosted: store.Prepare(); return store.LaunchRelease();
    case PackagePlayMode::Web: return nullptr;
    default: throw PackageError(package, "This play mode is not supported.");
  }
}

}  // namespace

Package::Package(std::string name) : m_Name(std::move(name)) { RequirePlainName(m_Name); }

Package::Operation Package::Initialize(PackageOptions options) {
  return Start(RunInitialize(std::move(options)));
}

std::shared_ptr<VersionOperation> Package::RequestVersion(bool appendTime,
                                                          std::chrono::milliseconds timeout) {
  auto operation = std::make_shared<VersionOperation>();
  operation->Follow(RunRequestVersion(operation, appendTime, timeout)).Forget();
  return operation;
}

Package::Operation Package::UpdateManifest(std::string version, std::chrono::milliseconds timeout) {
  return Start(RunUpdateManifest(std::move(version), timeout));
}

Package::Operation Package::ClearUnusedCache() { return Start(RunClearUnusedCache()); }

Package::Operation Package::ClearCache() { return Start(RunClearCache()); }

std::shared_ptr<PackageDownloader> Package::CreateDownloader(int parallelCount, int retries) {
  std::vector<BundleInfo> missing;
  if (IsIn(PackagePlayMode::Hosted) && m_Release) missing = Missing(m_Release->manifest.AllBundles());
  return std::make_shared<PackageDownloader>(shared_from_this(), std::move(missing), parallelCount, retries);
}

std::shared_ptr<PackageDownloader> Package::CreateDownloader(const std::vector<std::string>& locations,
                                                             int parallelCount, int retries) {
  std::set<const BundleInfo*> needed;  // they lie in one array, so this is the manifest's order
  for (const std::string& location : locations) {
    for (const BundleInfo* bundle : BundlesOf(location)) needed.insert(bundle);
  }
  std::vector<BundleInfo> missing;
  if (IsIn(PackagePlayMode::Hosted)) missing = Missing({needed.begin(), needed.end()});
  return std::make_shared<PackageDownloader>(shared_from_this(), std::move(missing), parallelCount, retries);
}

Package::Operation Package::Start(Task<> work) {
  auto operation = std::make_shared<PackageOperation>();
  operation->Follow(std::move(work)).Forget();
  return operation;
}

Task<Package::Turn> Package::TakeTurn() {
  const auto self = shared_from_this();
  for (const std::uint64_t mine = m_TurnsAsked++; m_TurnsEnded != mine;) co_await Engine::NextFrame();
  co_return Turn(this, EndTurn{self});
}

Task<> Package::RunInitialize(PackageOptions options) {
  const Turn turn = co_await TakeTurn();
  const auto store = std::make_shared<const PackageStore>(m_Name, std::move(options));
  const auto load = [store, name = m_Name](const std::stop_token& stop) {
    const auto release = FirstRelease(name, *store);
    return std::pair(release,
                     release ? store->Locate(release->manifest.bundles, stop) : PackageStore::Paths());
  };
  auto found = co_await InBackground(load);

  m_Store = store;
  m_Release = std::move(found.first);
  m_Present = std::move(found.second);
  m_Open = {};
}

Task<> Package::RunRequestVersion(std::shared_ptr<VersionOperation> operation, bool appendTime,
                                  std::chrono::milliseconds timeout) {
  const Turn turn = co_await TakeTurn();
  RequireInitialized();
  if (!IsRemote()) {
    operation->m_PackageVersion = m_Release->manifest.version;
    co_return;
  }
  const std::string fileName = VersionFileName(m_Name, PackageSystem::Channel());
  // A small file that the launch waits on, so it has a total limit.
  const HttpRequest limits = {.maxBodySize = MAX_VERSION_FILE_SIZE,
                              .stallTimeout = m_Store->Options().stallTimeout,
                              .timeout = timeout};
  const Bytes file = co_await Fetch(fileName, limits, appendTime);
  operation->m_PackageVersion = ParseVersionFile(fileName, file);
}

Task<> Package::RunUpdateManifest(std::string version, std::chrono::milliseconds timeout) {
  const Turn turn = co_await TakeTurn();
  RequireInitialized();
  const std::string fileName = ManifestFileName(m_Name, version);
  if (!IsRemote()) co_return;

  // It grows with the package, so the timeout is how long it may bring nothing or too little, not how long
  // it may take: a slow link must not keep the player from the version that is already whole. Zero or less
  // names no window, so the options' stall window holds.
  const HttpRequest limits = {
      .maxBodySize = MAX_MANIFEST_SIZE,
      .stallTimeout = timeout > timeout.zero() ? timeout : m_Store->Options().stallTimeout,
      .timeout = {},
      .minimumRate = m_Store->Options().minimumRate};
  const Bytes file = co_await Fetch(fileName, limits);
  const auto open = [store = m_Store, fileName, file, version](const std::stop_token&) {
    return store->OpenRelease(fileName, file, version);
  };
  const auto release = co_await InBackground(open);
  co_await LocateBundles(release);
  m_Release = release;
  co_await KeepIfComplete();
}

Task<> Package::RunClearUnusedCache() {
  const Turn turn = co_await TakeTurn();
  RequireInitialized();
  if (!IsIn(PackagePlayMode::Hosted)) co_return;
  if (!m_Release) throw PackageError(m_Name, "The package has no manifest yet.");
  co_await KeepIfComplete();  // its download may have failed at this very last step

  PackageStore::Paths listed;
  for (const BundleInfo& bundle : m_Release->manifest.bundles) {
    listed.insert(m_Present.extract(bundle.FileName()));
  }
  m_Present = std::move(listed);
  const auto remove = [store = m_Store, release = m_Release](const std::stop_token&) {
    store->RemoveUnused(release->manifest);
  };
  co_await InBackground(remove);
}

Task<> Package::RunClearCache() {
  const Turn turn = co_await TakeTurn();
  RequireInitialized();
  if (!IsIn(PackagePlayMode::Hosted)) co_return;
  std::erase_if(m_Present, [this](const auto& present) { return m_Store->IsInCache(present.second); });
  m_Open = {};
  const auto clear = [store = m_Store](const std::stop_token&) { store->Clear(); };
  co_await InBackground(clear);
  if (m_Release) co_await LocateBundles(m_Release);
}

Task<> Package::KeepIfComplete() {
  if (!IsIn(PackagePlayMode::Hosted) || !m_Release) co_return;
  if (!Missing(m_Release->manifest.AllBundles()).empty()) co_return;
  const auto keep = [store = m_Store, release = m_Release](const std::stop_token&) { store->Keep(*release); };
  co_await InBackground(keep);
}

Task<Bytes> Package::Fetch(std::string fileName, HttpRequest request, bool appendTime) const {
  request.url = m_Store->Url(fileName);
  if (appendTime) request.url += "?" + std::to_string(Engine::Clock().UtcNow().time_since_epoch().count());
  HttpResponse response = co_await Engine::Http().Send(request);
  if (!response.Succeeded()) throw PackageError(fileName, response.error);
  co_return std::move(response.body);
}

Task<> Package::LocateBundles(std::shared_ptr<const Release> release) {
  const std::vector<BundleInfo> unknown = Missing(release->manifest.AllBundles());
  const auto locate = [store = m_Store, unknown](const std::stop_token& stop) {
    return store->Locate(unknown, stop);
  };
  PackageStore::Paths found = co_await InBackground(locate);
  m_Present.merge(found);
}

std::vector<BundleInfo> Package::Missing(const std::vector<const BundleInfo*>& bundles) const {
  std::vector<BundleInfo> missing;
  for (const BundleInfo* bundle : bundles) {
    if (!m_Present.contains(bundle->FileName())) missing.push_back(*bundle);
  }
  return missing;
}

void Package::RequireInitialized() const {
  if (!m_Store) throw PackageError(m_Name, "The package is not initialised.");
}

}  // namespace NkHost
