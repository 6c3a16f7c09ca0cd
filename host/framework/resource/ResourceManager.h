#pragma once

#include <any>
#include <chrono>
#include <concepts>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "foundation/Bytes.h"
#include "foundation/Task.h"
#include "host/engine/SceneObject.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/resource/LoadAssetCallbacks.h"
#include "host/packages/PackageOperation.h"
#include "host/packages/PackageOptions.h"

namespace NkHost {

/// Turns the package system's files into assets, and counts who holds them.
///
/// Loads that are not called Sync complete in a later frame, in the order they were asked for, as many in a
/// frame as the FrameBudget allows. The Sync forms never download. Failures are FrameworkErrors.
class ResourceManager final : public FrameworkComponent {
 public:
  struct Configuration {
    /// Each package has a folder of its name under "Packages" in these.
    std::filesystem::path readOnlyPath, readWritePath;
    std::string packageName;
    PackagePlayMode playMode{};
    VerifyLevel verifyLevel{};
    std::chrono::milliseconds frameBudget{};
    /// The parent of an instance that is given none.
    Handle<Transform> instanceRoot;
    std::string hostUrl;
    /// Told of each load that succeeds: the package, the asset's name, the asset if there is one, and how it
    /// was loaded.
    NkBase::Action<std::string, std::string, Handle<Object>, std::string> onAssetUsed;
  };

  /// The position and rotation are relative to the parent, or with `worldPositionStays` to the world.
  struct Placement {
    Vector3 position;
    Quaternion rotation;
    Handle<Transform> parent;
    bool worldPositionStays = false;
  };

  /// Creates the package, makes it the default one and applies the budget.
  void Initialize(Configuration configuration);
  const Configuration& Settings() const { return m_Settings; }
  /// Where assets are loaded from.
  void SetPackageName(std::string name) { m_Settings.packageName = std::move(name); }

  const std::string& PackageVersion() const { return m_PackageVersion; }
  void SetPackageVersion(std::string version) { m_PackageVersion = std::move(version); }

  /// Each play mode uses the unscrambling that suits it.
  std::shared_ptr<PackageOperation> InitPackage(std::string publicKey,
                                                std::shared_ptr<const IBundleDecryption> decryption,
                                                std::shared_ptr<const IWebBundleDecryption> webDecryption);

  /// An asset that is not of `type`, its own class or Object for any, is given back and goes to the failure
  /// callback, as the task form refuses it.
  void LoadAssetAsync(std::string name, std::type_index type, LoadAssetCallbacks callbacks,
                      std::any userData);
  template <std::derived_from<Object> T>
  NkBase::Task<Handle<T>> LoadAssetAsync(std::string name) {
    const Handle<Object> asset = co_await LoadAsset(name);
    co_return Require<T>(asset);
  }

  /// An instance does not depend on its template, so there is nothing to unload.
  NkBase::Task<Handle<SceneObject>> InstantiateAsync(std::string name, Placement placement);
  Handle<SceneObject> InstantiateSync(const std::string& name, const Placement& placement);

  NkBase::Task<NkBase::Bytes> LoadRawFileAsync(std::string name);
  NkBase::Bytes LoadRawFileSync(const std::string& name);

  /// Gives one load back, and destroys the asset with the last. Warns of one that is not loaded.
  void UnloadAsset(const Handle<Object>& asset);
  void UnloadAsset(const std::string& name);

 private:
  /// A package's name and a location in it.
  using Address = std::pair<std::string, std::string>;

  struct LoadedAsset {
    Handle<Object> asset;
    std::int32_t instanceId = 0;  // outlasts an asset that somebody else destroys
    int holders = 0;
  };

  /// A load that waits its turn. It is answered with the asset's file, unless it can do without.
  struct Request {
    Address address;
    bool takesLoadedAsset;
    std::int64_t askedInFrame;
    NkBase::TaskSource<NkBase::Bytes> answer;
    std::optional<NkBase::Task<NkBase::Bytes>> reading;
  };

  void OnUpdate() override;
  void OnDestroy() override;

  NkBase::Task<NkBase::Bytes> Enqueue(Address address, bool takesLoadedAsset);
  NkBase::Task<Handle<Object>> LoadAsset(std::string name);
  NkBase::Task<> LoadAndCallBack(std::string name, std::type_index type, LoadAssetCallbacks callbacks,
                                 std::any userData);

  Address AddressOf(const std::string& name) const { return {m_Settings.packageName, name}; }
  bool IsLoaded(const Address& address) const;
  /// Decodes the file unless the asset is loaded already.
  Handle<Object> Hold(const Address& address, NkBase::Bytes file, const std::string& loadKind);
  void Release(const Address& address);
  void Report(const Address& address, const Handle<Object>& asset, const std::string& loadKind) const;
  Handle<SceneObject> Instantiate(const Handle<Object>& asset, const Placement& placement);

  template <class T>
  Handle<T> Require(const Handle<Object>& asset) {
    if (!asset.As<T>()) Refuse(asset, typeid(T));
    return asset.As<T>();
  }
  void Require(const Handle<Object>& asset, std::type_index type);
  [[noreturn]] void Refuse(const Handle<Object>& asset, std::type_index wanted);

  Configuration m_Settings;
  std::string m_PackageVersion;
  std::deque<Request> m_Requests;
  std::map<Address, LoadedAsset> m_Loaded;
  std::map<std::int32_t, Address> m_AddressesByInstanceId;
};

}  // namespace NkHost
