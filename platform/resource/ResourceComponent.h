#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Task.h"
#include "host/engine/AsyncOperation.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/resource/ResourceManager.h"
#include "host/packages/PackageDownloader.h"
#include "platform/settings/Define.h"

namespace NkPlatform {

enum class ReadWritePathType : std::uint8_t { Unspecified, TemporaryCache, PersistentData };

/// Keeps the asset package up to date and loads from it. It configures the resource manager when it starts;
/// until then, and when that failed, its operations throw.
///
/// Loads that are not called Sync complete in a later frame, in the order they were asked for. Every asset
/// that a load delivers is to be given back with UnloadAsset.
class ResourceComponent final : public NkHost::FrameworkComponent {
 public:
  using Operation = std::shared_ptr<NkHost::PackageOperation>;
  using DownloadOperation = std::shared_ptr<NkHost::PackageDownloader>;
  using SceneObject = NkHost::Handle<NkHost::SceneObject>;
  using Parent = NkHost::Handle<NkHost::Transform>;

  /// Stands for DownloadingMaxNum or FailedTryAgain.
  static constexpr int USE_DEFAULT = -1;

  explicit ResourceComponent(NkPlatform::ReadWritePathType readWritePathType = {},
                             PkgArg build = Define::PkgArg())
      : m_ReadWritePathType(readWritePathType), m_Build(build) {}

  // The resource manager is given these when the component starts. PlayMode is the build's from then on.
  std::string PackageName = "QEngine";
  NkHost::PackagePlayMode PlayMode{};
  NkHost::VerifyLevel VerifyLevel = NkHost::VerifyLevel::High;
  std::int64_t Milliseconds = 30;

  NkPlatform::ReadWritePathType ReadWritePathType() const { return m_ReadWritePathType; }
  const std::filesystem::path& ReadOnlyPath() const { return Manager().Settings().readOnlyPath; }
  const std::filesystem::path& ReadWritePath() const { return Manager().Settings().readWritePath; }

  const std::string& PackageVersion() const { return Manager().PackageVersion(); }
  void SetPackageVersion(std::string version) { Manager().SetPackageVersion(std::move(version)); }

  int DownloadingMaxNum() const { return m_DownloadingMaxNum; }
  void SetDownloadingMaxNum(int count) { m_DownloadingMaxNum = count; }
  int FailedTryAgain() const { return m_FailedTryAgain; }
  void SetFailedTryAgain(int count) { m_FailedTryAgain = count; }

  /// The one that was made last.
  DownloadOperation Downloader() const { return m_Downloader; }
  void SetDownloader(DownloadOperation downloader) { m_Downloader = std::move(downloader); }

  /// Makes the last complete version ready to load from, without the network. Null when there is no
  /// resource manager.
  Operation InitPackage();
  /// Always appends the time and waits up to 60 seconds, whatever the arguments.
  std::shared_ptr<NkHost::VersionOperation> UpdatePackageVersionAsync(bool appendTimeTicks = true,
                                                                      int timeout = 60);
  /// The timeout, in seconds, is how long the manifest may bring nothing, or less than the package's minimum
  /// rate; it may take as long as that allows.
  Operation UpdatePackageManifestAsync(const std::string& packageVersion, int timeout = 60);

  DownloadOperation CreateResourceDownloader(int downloadingMaxNumber = USE_DEFAULT,
                                             int failedTryAgain = USE_DEFAULT);
  /// An empty tag stands for everything.
  DownloadOperation CreateResourceDownloader(const std::string& resTag,
                                             int downloadingMaxNumber = USE_DEFAULT,
                                             int failedTryAgain = USE_DEFAULT);
  /// Null for an empty location.
  DownloadOperation CreateBundleDownloader(const std::string& location,
                                           int downloadingMaxNumber = USE_DEFAULT,
                                           int failedTryAgain = USE_DEFAULT);

  Operation ClearUnusedCacheFilesAsync();
  Operation ClearSandbox();

  bool IsNeedDownload(const std::string& location) const;
  bool IsNeedDownloadByTag(const std::string& tagName) const;
  bool IsNeedDownloadByTag(const std::vector<std::string>& tags) const;
  bool CheckLocationValid(const std::string& location) const;

  /// Loads and InitPackage go to that package from now on. The other package operations stay with
  /// PackageName.
  void SetDefaultPackage(const std::string& packageName);

  /// Faults with a FrameworkError when the load fails or the asset is not a T.
  template <std::derived_from<NkHost::Object> T>
  NkBase::Task<NkHost::Handle<T>> LoadAssetAsync(const std::string& assetName) {
    return Manager().LoadAssetAsync<T>(assetName);
  }
  template <std::derived_from<NkHost::Object> T>
  NkBase::Task<NkHost::Handle<T>> LoadAssetTaskAsync(const std::string& assetName) {
    return LoadAssetAsync<T>(assetName);
  }

  /// An asset that is not of `assetType`, its own class or Object for any, is given back and goes to the
  /// failure callback, as the task form refuses it. An empty name is logged, and neither callback is ever
  /// called.
  void LoadAssetAsync(const std::string& assetName, std::type_index assetType,
                      NkHost::LoadAssetCallbacks loadAssetCallbacks, std::any userData = {});
  /// The priority is ignored.
  void LoadAssetAsync(const std::string& assetName, std::type_index assetType, int priority,
                      NkHost::LoadAssetCallbacks loadAssetCallbacks, std::any userData = {});

  /// See ResourceManager::Placement.
  NkBase::Task<SceneObject> InstantiateAsync(const std::string& assetName, NkHost::Vector3 position = {},
                                             NkHost::Quaternion rotation = {}, const Parent& parent = {},
                                             bool worldPositionStays = false) {
    return Manager().InstantiateAsync(assetName, {position, rotation, parent, worldPositionStays});
  }
  NkBase::Task<SceneObject> InstantiateTaskAsync(const std::string& assetName, NkHost::Vector3 position = {},
                                                 NkHost::Quaternion rotation = {}, const Parent& parent = {},
                                                 bool worldPositionStays = false) {
    return InstantiateAsync(assetName, position, rotation, parent, worldPositionStays);
  }
  SceneObject InstantiateSync(const std::string& assetName, NkHost::Vector3 position = {},
                              NkHost::Quaternion rotation = {}, const Parent& parent = {},
                              bool worldPositionStays = false) {
    return Manager().InstantiateSync(assetName, {position, rotation, parent, worldPositionStays});
  }

  NkBase::Task<NkBase::Bytes> LoadRawFileAsync(const std::string& assetName) {
    return Manager().LoadRawFileAsync(assetName);
  }
  NkBase::Task<> LoadRawFileAsync(std::string assetName, NkBase::Action<NkBase::Bytes> resultCallback);
  NkBase::Bytes LoadRawFileSync(const std::string& assetName) { return Manager().LoadRawFileSync(assetName); }

  /// Gives one load back. The asset is destroyed with the last.
  void UnloadAsset(const NkHost::Handle<NkHost::Object>& asset);
  void UnloadAsset(const std::string& assetPath);
  /// For an asset that travelled as user data, in a Handle of any asset type.
  void UnloadAsset(const std::same_as<std::any> auto& asset) { UnloadAsset(NkHost::Object::HeldBy(asset)); }

  // Bookkeeping that drives nothing: an asset goes as soon as its last load is given back.
  void ForceUnloadUnusedAssets(bool performGCCollect);
  float LastUnloadUnusedAssetsOperationElapseSeconds() const {
    return m_LastUnloadUnusedAssetsOperationElapseSeconds;
  }
  float MinUnloadUnusedAssetsInterval() const { return m_MinUnloadUnusedAssetsInterval; }
  void SetMinUnloadUnusedAssetsInterval(float seconds) { m_MinUnloadUnusedAssetsInterval = seconds; }
  float MaxUnloadUnusedAssetsInterval() const { return m_MaxUnloadUnusedAssetsInterval; }
  void SetMaxUnloadUnusedAssetsInterval(float seconds) { m_MaxUnloadUnusedAssetsInterval = seconds; }

 private:
  void OnStart() override;

  bool FetchManager();
  NkHost::ResourceManager& Manager() const;
  NkHost::Package& Package() const;
  DownloadOperation CreateDownloader(const std::vector<std::string>& locations, int downloadingMaxNumber,
                                     int failedTryAgain);

  NkHost::Handle<NkHost::ResourceManager> m_ResourceManager;
  bool m_ForceUnloadUnusedAssets = false;
  bool m_PerformGCCollect = false;
  float m_LastUnloadUnusedAssetsOperationElapseSeconds = 0;
  float m_MinUnloadUnusedAssetsInterval = 60;
  float m_MaxUnloadUnusedAssetsInterval = 300;
  NkPlatform::ReadWritePathType m_ReadWritePathType;
  int m_DownloadingMaxNum = 2;
  int m_FailedTryAgain = 3;
  DownloadOperation m_Downloader;
  PkgArg m_Build;
};

}  // namespace NkPlatform
