/*
 * Looks up assets in the current release and reads their bytes, at once or as a task. A read finds
 * the asset's bundle, takes it from the open ones or loads it, from its path in m_Present or in
 * web mode from the network, and extracts the asset. When that fails, the bundle goes to a full
 * check in the background. Meanwhile its path is out of m_Present and its task is in m_Checks, so
 * asynchronous reads wait for the result and synchronous ones are refused. The simulated mode
 * passes all this by and reads the project's folder.
 */
#include <algorithm>
#include <exception>
#include <set>
#include <stop_token>
#include <string>
#include <utility>

#include "foundation/Errors.h"
#include "foundation/Format.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Files.h"
#include "host/packages/Background.h"
#include "host/packages/BundleCheck.h"
#include "host/packages/ImportAsset.h"
#include "host/packages/Package.h"
#include "host/packages/PackageError.h"

// The half of Package that finds assets and reads them.
namespace NkHost {
namespace {

using NkBase::Bytes;
using NkBase::Task;

// For the bundles that a read finds missing.
constexpr int PARALLEL_COUNT = 4;
constexpr int RETRIES = 3;

constexpr const char* BEING_CHECKED = "It is being checked, as a read found it wrong.";

Bytes Extract(Bundle& opened, const BundleInfo& bundle, const std::string& location) {
  Bytes content = opened.Read(location);
  // The file passed when it was located, but may have been changed since.
  const auto code = bundle.code.find(location);
  // Only locations that the manifest lists as code have a hash to compare; other content is
  // returned as the bundle gave it.
  if (code != bundle.code.end() && Sha256::Of(content) != code->second) {
    throw NkBase::FormatError("The code in it is not the publisher's.");
  }
  return content;
}

/// What a check of a bundle found. One that ends in an error takes the bundle as damaged, and discards it.
struct CheckResult {
  bool damaged = true;
  std::string failure;  // why it could not tell, if it could not
};

// Discards first and then reports damage, so that a file nobody could check is not used again. The
// reason travels along for the log.
CheckResult Failed(const PackageStore& store, const std::filesystem::path& path,
                   const std::exception_ptr& error) {
  store.Discard(path);
  return {.damaged = true, .failure = NkBase::Describe(error)};
}

CheckResult CheckBundle(const PackageStore& store, const BundleInfo& bundle,
                        const std::filesystem::path& path, const std::stop_token& stop) {
  try {
    return {.damaged = store.DiscardIfDamaged(bundle, path, stop)};
  } catch (...) {
    return Failed(store, path, std::current_exception());
  }
}

/// Passes a read's error on as one that names the file.
[[noreturn]] void Blame(const BundleInfo& bundle, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const PackageError&) {
    // This one names its file already, so wrapping it again would hide which file failed.
    throw;
  } catch (const std::exception& error) {
    throw PackageError(bundle.FileName(), error.what());
  }
}

}  // namespace

bool Package::Contains(const std::string& location) const {
  return m_Release && m_Release->manifest.assets.contains(location);
}

// One shared tag is enough, and the tags are those of the asset's bundle. The locations come in
// the map's sorted order, and an empty list of tags finds none.
std::vector<std::string> Package::LocationsTagged(const std::vector<std::string>& tags) const {
  std::vector<std::string> locations;
  if (!m_Release) return locations;
  for (const auto& [location, bundle] : m_Release->manifest.assets) {
    const std::vector<std::string>& itsTags = m_Release->manifest.bundles[bundle].tags;
    if (std::ranges::find_first_of(itsTags, tags) != itsTags.end()) locations.push_back(location);
  }
  return locations;
}

std::vector<const BundleInfo*> Package::BundlesOf(const std::string& location) const {
  return m_Release ? m_Release->manifest.BundlesOf(location) : std::vector<const BundleInfo*>();
}

// In web mode this asks whether the asset's own bundle is open in memory. In hosted mode the
// dependencies count too, so an asset whose own bundle is present may still need a download.
bool Package::NeedsDownload(const std::string& location) const {
  if (IsIn(PackagePlayMode::Web)) return Contains(location) && !m_Open.Find(BundleOf(location));
  return IsIn(PackagePlayMode::Hosted) && !Missing(BundlesOf(location)).empty();
}

// Never downloads or tries again: a hosted bundle that is not on the device ends in a
// PackageError.
Bytes Package::Read(const std::string& location) {
  const BundleInfo bundle = BundleOf(location);
  if (IsIn(PackagePlayMode::Simulated)) return ReadProjectFile(location);
  try {
    std::shared_ptr<Bundle> opened = m_Open.Find(bundle);
    if (!opened) opened = OpenBundles::Load(bundle, PathOf(bundle), m_Store->Options().decryption.get());
    m_Open.Remember(bundle, opened);
    return Extract(*opened, bundle, location);
  } catch (const std::exception&) {
    ForgetIfDamaged(bundle).Forget();  // the check goes on in the background
    Blame(bundle, std::current_exception());
  }
}

// Makes at most two attempts. The second follows only if the check found the bundle damaged and
// the package is remote, since then ReadOnce can fetch a fresh file.
Task<Bytes> Package::ReadAsync(std::string location) {
  const auto self = shared_from_this();
  for (bool repaired = false;; repaired = true) {
    // Looked up anew for each attempt, as the release may have been replaced during the awaits.
    const BundleInfo bundle = BundleOf(location);
    if (IsIn(PackagePlayMode::Simulated)) co_return ReadProjectFile(location);
    std::exception_ptr failure;
    try {
      co_return co_await ReadOnce(location, bundle);
    } catch (const std::exception&) {
      // The error is carried out of the handler because C++ allows no co_await inside one.
      failure = std::current_exception();
    }
    // The check stands first in the condition so that it is awaited after the second failure too,
    // which takes a bundle that is damaged again out of use.
    if (!co_await ForgetIfDamaged(bundle) || repaired || !IsRemote()) Blame(bundle, failure);
  }
}

Task<Bytes> Package::ReadOnce(std::string location, BundleInfo bundle) {
  for (const Task<bool>& check : ChecksOf(bundle, location)) co_await check;  // before anything is fetched
  if (IsIn(PackagePlayMode::Hosted) && NeedsDownload(location)) {
    const auto downloader = CreateDownloader({location}, PARALLEL_COUNT, RETRIES);
    downloader->Begin();
    co_await downloader->WhenDone();
    if (!downloader->Succeeded()) throw PackageError(location, downloader->Error());
  }

  std::shared_ptr<Bundle> opened = m_Open.Find(bundle);
  // When a check is running, opened stays null. That is never dereferenced, because nothing is
  // awaited before the next test, which starts the read over.
  if (!opened && !IsBeingChecked(bundle.FileName())) {
    const Bundle::Request request =
        IsIn(PackagePlayMode::Web)
            ? FetchIntoMemory(bundle)
            : OpenBundles::LoadAsync(bundle, PathOf(bundle), m_Store->Options().decryption);
    opened = co_await request;
  }
  // A read that failed meanwhile has taken the bundle out of use, so this one waits for the check too.
  if (IsBeingChecked(bundle.FileName())) co_return co_await ReadOnce(std::move(location), std::move(bundle));
  m_Open.Remember(bundle, opened);
  co_return Extract(*opened, bundle, location);
}

Bundle::Request Package::FetchIntoMemory(BundleInfo bundle) const {
  // The manifest's size is the limit for the body, so the server cannot decide how much memory the
  // answer takes.
  const HttpRequest limits = {.maxBodySize = bundle.size,
                              .stallTimeout = m_Store->Options().stallTimeout,
                              .timeout = {},
                              .minimumRate = m_Store->Options().minimumRate};
  Bytes data = co_await Fetch(bundle.FileName(), limits);
  // The check covers the bytes as they were sent, still scrambled, because the manifest's size and
  // hash describe the stored file. It must come before the data is moved into a loader.
  BundleCheck check(bundle);
  check.Add(data);
  check.Finish();
  const auto& decryption = m_Store->Options().webDecryption;
  if (!bundle.scrambled || !decryption) co_return Bundle::LoadFromMemory(std::move(data), bundle.checksum);
  co_return decryption->LoadAssetBundle({bundle.name, std::move(data), bundle.checksum});
}

Bytes Package::ReadProjectFile(const std::string& location) const {
  return ImportAsset(m_Store->Options().projectFolder, location);
}

// Gives a copy, so that a read can hold it across awaits while m_Release is replaced.
BundleInfo Package::BundleOf(const std::string& location) const {
  if (!Contains(location)) throw PackageError(location, "The package has no such asset.");
  return m_Release->manifest.bundles[m_Release->manifest.assets.at(location)];
}

const std::filesystem::path& Package::PathOf(const BundleInfo& bundle) const {
  // Asked first, because a check takes the path out of m_Present and the error below would then
  // call the file absent. The reference returned lasts only as long as its entry in m_Present.
  if (IsBeingChecked(bundle.FileName())) throw PackageError(bundle.FileName(), BEING_CHECKED);
  const auto present = m_Present.find(bundle.FileName());
  if (present == m_Present.end()) throw PackageError(bundle.FileName(), "It is not on the device.");
  return present->second;
}

// Gives true when the bundle was taken as damaged, and false when it passed or there was nothing
// to check. Taking the path out of m_Present makes the first failed read start the check; those
// that fail while it runs find no path and join it through m_Checks.
Task<bool> Package::ForgetIfDamaged(BundleInfo bundle) {
  m_Open.Forget(bundle);
  const std::string name = bundle.FileName();
  auto present = m_Present.extract(name);
  if (present && !IsBeingChecked(name)) {
    const Task<bool> started = Check(std::move(bundle), std::move(present.mapped()));
    // A check that could not begin is over already.
    if (started.IsDone()) co_return started.Result();
    // Check erases this entry when it ends. One that is over has done so already, and storing it
    // now would leave an entry behind.
    m_Checks.insert_or_assign(name, started);
  }
  const auto check = m_Checks.find(name);
  if (check == m_Checks.end()) co_return false;
  // A copy, since Check erases the map's entry before this resumes.
  const Task<bool> running = check->second;
  co_return co_await running;
}

Task<bool> Package::Check(BundleInfo bundle, std::filesystem::path path) {
  // The package must outlive the check, even if its last owner lets go meanwhile. The store is
  // held as well, so the check ends with the one it began with even if m_Store is replaced.
  const auto self = shared_from_this();
  const auto store = m_Store;
  const std::string name = bundle.FileName();
  const auto check = [store, bundle, path](const std::stop_token& stop) {
    return CheckBundle(*store, bundle, path, stop);
  };
  CheckResult result;
  try {
    result = co_await InBackground(check);
  } catch (...) {  // it could not begin: no thread, or no memory
    result = Failed(*store, path, std::current_exception());
  }
  // There is no await between this and putting an intact file's path back, so no other coroutine
  // on this thread finds the bundle neither under check nor present.
  m_Checks.erase(name);
  if (!result.failure.empty()) {
    EngineLog::Warning(
        NkBase::Format("{0} could not be checked, so it is taken as damaged: {1}", name, result.failure));
  } else if (result.damaged) {
    EngineLog::Warning(NkBase::Format("A read found {0} damaged, and its check took it out of use.", name));
  }
  // A package initialised again meanwhile has located its bundles afresh.
  if (!result.damaged && m_Store == store) m_Present.emplace(name, std::move(path));
  co_return result.damaged;
}

// A task that has ended does not count, even while its entry is still in the map.
bool Package::IsBeingChecked(const std::string& fileName) const {
  const auto check = m_Checks.find(fileName);
  return check != m_Checks.end() && !check->second.IsDone();
}

std::vector<Task<bool>> Package::ChecksOf(const BundleInfo& bundle, const std::string& location) const {
  // The bundle's own name goes in by itself, as BundlesOf asks the current release, which may no
  // longer list it. When it does, the set drops the duplicate.
  std::set<std::string> fileNames = {bundle.FileName()};
  for (const BundleInfo* needed : BundlesOf(location)) fileNames.insert(needed->FileName());
  std::vector<Task<bool>> checks;
  for (const std::string& fileName : fileNames) {
    const auto check = m_Checks.find(fileName);
    // The tasks are copied, so the caller can await them one by one while Check erases their
    // entries.
    if (check != m_Checks.end()) checks.push_back(check->second);
  }
  return checks;
}

}  // namespace NkHost
