/*
 * Connects the component's settings to a resource manager and a named package, and passes requests
 * on to one or the other. On start it settles the play mode and the writable path, initializes the
 * manager with them and sets the package channel. Loads and unloads go through Manager(), which
 * throws until OnStart or InitPackage has fetched a manager. Version, manifest, download and cache
 * work goes through Package(), which throws while the package system does not know PackageName. A
 * new downloader is returned and also kept in m_Downloader, where the next one replaces it.
 */
#include "platform/resource/ResourceComponent.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/Log.h"
#include "host/packages/Package.h"
#include "host/packages/PackageSystem.h"
#include "platform/resource/BundleScrambling.h"
#include "platform/resource/BundleUsageTrackerService.h"
#include "platform/resource/PackageKeys.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/settings/SettingsUtils.h"

namespace NkPlatform {

using NkHost::Engine;
using NkHost::Log;
using NkHost::PackageSystem;

namespace {

constexpr std::chrono::seconds VERSION_TIMEOUT{60};

// Only USE_DEFAULT selects the default. Any other number passes unchanged, so Or(-1, 2) is 2 but
// Or(0, 2) is 0.
int Or(int given, int byDefault) { return given == ResourceComponent::USE_DEFAULT ? byDefault : given; }

}  // namespace

// Without a base component or a resource manager the start ends before any setting is touched, so
// PlayMode and the path type keep the values they were given.
void ResourceComponent::OnStart() {
  if (!Find<NkHost::BaseComponent>()) return Log::Fatal("Base component is invalid.");
  if (!FetchManager()) return;

  PlayMode = m_Build.PackageMode;
  // Settled in the member, not in a local, so that ReadWritePathType() reports the location in use
  // from here on.
  if (m_ReadWritePathType == ReadWritePathType::Unspecified) {
    m_ReadWritePathType = ReadWritePathType::PersistentData;
  }
  const NkHost::AppInfo& app = Engine::App();
  const bool temporary = m_ReadWritePathType == ReadWritePathType::TemporaryCache;
  // PlayMode has to be replaced before this call, or the manager would get the component's own
  // mode and not the build's. Milliseconds is the frame budget: 30 allows 30 ms.
  m_ResourceManager->Initialize({.readOnlyPath = app.streamingAssetsPath,
                                 .readWritePath = temporary ? app.temporaryCachePath : app.persistentDataPath,
                                 .packageName = PackageName,
                                 .playMode = PlayMode,
                                 .verifyLevel = VerifyLevel,
                                 .frameBudget = std::chrono::milliseconds(Milliseconds),
                                 .instanceRoot = Owner()->GetTransform(),
                                 .hostUrl = SettingsUtils::GetResDownLoadPath(""),
                                 .onAssetUsed = &BundleUsageTrackerService::RecordAssetUsed});

  const auto& sdk = Rv3::SDK::PlatformLoginManager::Instance();
  PackageSystem::SetChannel(sdk.Channel(), sdk.DevFlag());
  Log::Info("Package resource mode detected. {0}", PlayMode);
  if (PlayMode == NkHost::PackagePlayMode::Offline) {
    Log::Info("Package resource mode detected.");
    // Replaces the channel and flag taken from the SDK above, so it has to come after that call.
    PackageSystem::SetChannel("", "");
  }
  Log::Info("AssetsComponent Run Mode：{0}", PlayMode);
}

// Fetches the manager again, so a missing one gives null here and not the exception that Manager()
// throws. The keys are read anew at each call, and both decryptions get the same one-byte key.
ResourceComponent::Operation ResourceComponent::InitPackage() {
  if (!FetchManager()) return nullptr;
  const PackageKeys keys = PackageKeys::Load();
  return m_ResourceManager->InitPackage(keys.publicKey,
                                        std::make_shared<TestFileStreamDecryption>(keys.bundleKey),
                                        std::make_shared<TestWebFileMemoryDecryption>(keys.bundleKey));
}

std::shared_ptr<NkHost::VersionOperation> ResourceComponent::UpdatePackageVersionAsync(bool, int) {
  return Package().RequestVersion(true, VERSION_TIMEOUT);
}

ResourceComponent::Operation ResourceComponent::UpdatePackageManifestAsync(const std::string& packageVersion,
                                                                           int timeout) {
  return Package().UpdateManifest(packageVersion, std::chrono::seconds(timeout));
}

// The two numbers are resolved separately: with the initial settings, a call with just 8 asks for
// 8 downloads at a time and 3 retries.
ResourceComponent::DownloadOperation ResourceComponent::CreateResourceDownloader(int downloadingMaxNumber,
                                                                                 int failedTryAgain) {
  return m_Downloader = Package().CreateDownloader(Or(downloadingMaxNumber, m_DownloadingMaxNum),
                                                   Or(failedTryAgain, m_FailedTryAgain));
}

ResourceComponent::DownloadOperation ResourceComponent::CreateResourceDownloader(const std::string& resTag,
                                                                                 int downloadingMaxNumber,
                                                                                 int failedTryAgain) {
  if (resTag.empty()) {
    Log::Warning("CreateResourceDownloader resTag is null or empty, download full");
    // USE_DEFAULT travels on as it is and is resolved in the overload that makes the downloader.
    return CreateResourceDownloader(downloadingMaxNumber, failedTryAgain);
  }
  return CreateDownloader(Package().LocationsTagged({resTag}), downloadingMaxNumber, failedTryAgain);
}

ResourceComponent::DownloadOperation ResourceComponent::CreateBundleDownloader(const std::string& location,
                                                                               int downloadingMaxNumber,
                                                                               int failedTryAgain) {
  if (location.empty()) {
    Log::Error("CreateBundleDownloader location is null");
    return nullptr;
  }
  return CreateDownloader({location}, downloadingMaxNumber, failedTryAgain);
}

ResourceComponent::Operation ResourceComponent::ClearUnusedCacheFilesAsync() {
  return Package().ClearUnusedCache();
}

ResourceComponent::Operation ResourceComponent::ClearSandbox() { return Package().ClearCache(); }

bool ResourceComponent::IsNeedDownload(const std::string& location) const {
  return Package().NeedsDownload(location);
}

bool ResourceComponent::IsNeedDownloadByTag(const std::string& tagName) const {
  return IsNeedDownloadByTag(std::vector{tagName});
}

// Stops at the first location that needs a download. Tags that match no location give false.
bool ResourceComponent::IsNeedDownloadByTag(const std::vector<std::string>& tags) const {
  return std::ranges::any_of(Package().LocationsTagged(tags),
                             [this](const std::string& location) { return IsNeedDownload(location); });
}

bool ResourceComponent::CheckLocationValid(const std::string& location) const {
  return Package().Contains(location);
}

// An unknown name is logged and changes nothing. Manager() comes before SetDefault, so when there
// is no manager the exception leaves the default package as it was. PackageName is not touched,
// which is why Package() keeps finding the earlier one.
void ResourceComponent::SetDefaultPackage(const std::string& packageName) {
  const auto package = PackageSystem::Find(packageName);
  if (!package) return Log::Error("Package '{0}' is not exist.", packageName);
  Manager().SetPackageName(packageName);
  PackageSystem::SetDefault(package);
}

void ResourceComponent::LoadAssetAsync(const std::string& assetName, std::type_index assetType,
                                       NkHost::LoadAssetCallbacks loadAssetCallbacks, std::any userData) {
  LoadAssetAsync(assetName, assetType, 0, std::move(loadAssetCallbacks), std::move(userData));
}

void ResourceComponent::LoadAssetAsync(const std::string& assetName, std::type_index assetType, int,
                                       NkHost::LoadAssetCallbacks loadAssetCallbacks, std::any userData) {
  // Checked before Manager(), so an empty name is only logged even when there is no manager to
  // throw about.
  if (assetName.empty()) return Log::Error("Asset name is invalid.");
  Manager().LoadAssetAsync(assetName, assetType, std::move(loadAssetCallbacks), std::move(userData));
}

// The name is taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle once the caller has gone on. When the load throws, the callback is not run and the
// exception stays in the task. An empty callback is allowed, and the bytes are then dropped.
NkBase::Task<> ResourceComponent::LoadRawFileAsync(std::string assetName,
                                                   NkBase::Action<NkBase::Bytes> resultCallback) {
  const NkBase::Bytes bytes = co_await LoadRawFileAsync(assetName);
  if (resultCallback) resultCallback(bytes);
}

void ResourceComponent::UnloadAsset(const NkHost::Handle<NkHost::Object>& asset) {
  if (!asset) return Log::Error("Asset is invalid.");
  Manager().UnloadAsset(asset);
}

void ResourceComponent::UnloadAsset(const std::string& assetPath) {
  if (assetPath.empty()) return Log::Error("Asset path is invalid.");
  Manager().UnloadAsset(assetPath);
}

// Passing false does not withdraw an earlier request for a collection, since the flag is only set
// here.
void ResourceComponent::ForceUnloadUnusedAssets(bool performGCCollect) {
  m_ForceUnloadUnusedAssets = true;
  if (performGCCollect) m_PerformGCCollect = true;
}

// Overwrites the stored handle even when nothing is found, so after a failed fetch Manager()
// throws, although an earlier fetch may have succeeded.
bool ResourceComponent::FetchManager() {
  m_ResourceManager = Find<NkHost::ResourceManager>();
  if (!m_ResourceManager) Log::Fatal("AssetPackageManager component is invalid.");
  return m_ResourceManager != nullptr;
}

NkHost::ResourceManager& ResourceComponent::Manager() const {
  if (!m_ResourceManager) throw NkHost::FrameworkError("The resource component has no resource manager.");
  return *m_ResourceManager;
}

// Looks the name up at each call and keeps no result, so a changed PackageName applies from the
// next package operation on.
NkHost::Package& ResourceComponent::Package() const {
  const auto package = PackageSystem::Find(PackageName);
  if (!package) throw NkHost::FrameworkError("The package system has no package '" + PackageName + "'.");
  return *package;
}

// Where the downloads by tag and by location meet. It sets m_Downloader just as the overload for
// the full package does, so Downloader() returns the newest of either kind.
ResourceComponent::DownloadOperation ResourceComponent::CreateDownloader(
    const std::vector<std::string>& locations, int downloadingMaxNumber, int failedTryAgain) {
  return m_Downloader = Package().CreateDownloader(locations, Or(downloadingMaxNumber, m_DownloadingMaxNum),
                                                   Or(failedTryAgain, m_FailedTryAgain));
}

}  // namespace NkPlatform
