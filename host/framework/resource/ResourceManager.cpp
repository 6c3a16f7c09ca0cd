/*
 * Loads assets and raw files from packages and counts the holders of each loaded asset.
 * Asynchronous loads join one queue, which OnUpdate serves from the front; the answer wakes the
 * waiting coroutine, and for an asset Hold then decodes the file and adds a holder. Synchronous
 * loads read at once, past the queue. Loaded assets are kept by address, with a second map leading
 * from an instance id back to it. Each hold needs one UnloadAsset, and the last one destroys the
 * asset.
 */
#include "host/framework/resource/ResourceManager.h"

#include "NkLibs/Bridge/GameLog.h"
#include "foundation/TypeName.h"
#include "host/engine/AssetKinds.h"
#include "host/engine/Engine.h"
#include "host/engine/SceneTemplate.h"
#include "host/framework/FrameworkError.h"
#include "host/packages/FrameBudget.h"
#include "host/packages/Package.h"
#include "host/packages/PackageSystem.h"

namespace NkHost {
namespace {

using NkBase::Bytes;
using NkBase::Format;
using NkBase::Task;
using NkLibs::GameLog;

struct LoadError : FrameworkError {
  LoadError(LoadResourceStatus itsStatus, const std::string& name, std::string_view reason)
      : FrameworkError(Format("Can not load '{0}'. {1}", name, reason)), status(itsStatus) {}

  LoadResourceStatus status;
};

std::shared_ptr<Package> PackageWith(const std::string& packageName, const std::string& name) {
  auto package = PackageSystem::Find(packageName);
  // The manifest is tested before the name, so a package still without one gives NotReady and not
  // NotExist.
  if (!package || !package->Manifest()) {
    throw LoadError(LoadResourceStatus::NotReady, name, "The package is not ready.");
  }
  if (!package->Contains(name)) {
    throw LoadError(LoadResourceStatus::NotExist, name, "The package has no such asset.");
  }
  return package;
}

/// Gives the step's result, or its error as that of the load.
template <class Step>
auto AsLoadOf(const std::string& name, Step step) {
  try {
    return step();
  } catch (const LoadError&) {
    // Passed on as it is, since the next clause would turn a NotExist into an AssetError and wrap
    // the message a second time.
    throw;
  } catch (const std::exception& error) {
    throw LoadError(LoadResourceStatus::AssetError, name, error.what());
  }
}

Bytes Read(const std::string& packageName, const std::string& name) {
  return AsLoadOf(name, [&] { return PackageWith(packageName, name)->Read(name); });
}

// The names are taken by value because the coroutine may outlast the caller's strings, and it
// holds the package until the read is done.
Task<Bytes> ReadAsync(std::string packageName, std::string name) {
  const auto package = PackageWith(packageName, name);
  co_return co_await package->ReadAsync(name);
}

}  // namespace

// Must come before InitPackage, which looks up the package made here and throws when there is
// none.
void ResourceManager::Initialize(Configuration configuration) {
  m_Settings = std::move(configuration);
  PackageSystem::SetDefault(PackageSystem::Create(m_Settings.packageName));
  FrameBudget::Set(m_Settings.frameBudget);
}

std::shared_ptr<PackageOperation> ResourceManager::InitPackage(
    std::string publicKey, std::shared_ptr<const IBundleDecryption> decryption,
    std::shared_ptr<const IWebBundleDecryption> webDecryption) {
  const std::string& name = m_Settings.packageName;
  const auto package = PackageSystem::Find(name);
  if (!package) throw FrameworkError("The resource manager is not initialised.");
  return package->Initialize({.playMode = m_Settings.playMode,
                              .verifyLevel = m_Settings.verifyLevel,
                              .projectFolder = Engine::App().dataPath,
                              .builtInFolder = m_Settings.readOnlyPath / "Packages" / name,
                              .cacheFolder = m_Settings.readWritePath / "Packages" / name,
                              .appVersion = Engine::App().version,
                              .hostUrl = m_Settings.hostUrl,
                              .publicKey = std::move(publicKey),
                              .decryption = std::move(decryption),
                              .webDecryption = std::move(webDecryption)});
}

void ResourceManager::LoadAssetAsync(std::string name, std::type_index type, LoadAssetCallbacks callbacks,
                                     std::any userData) {
  LoadAndCallBack(std::move(name), type, std::move(callbacks), std::move(userData)).Forget();
}

Task<Handle<SceneObject>> ResourceManager::InstantiateAsync(std::string name, Placement placement) {
  const Handle<Object> asset = co_await LoadAsset(name);
  co_return Instantiate(asset, placement);
}

Handle<SceneObject> ResourceManager::InstantiateSync(const std::string& name, const Placement& placement) {
  const Address address = AddressOf(name);
  // Hold decodes only when the asset is not loaded, so the empty bytes passed for a loaded one are
  // never looked at.
  return Instantiate(Hold(address, IsLoaded(address) ? Bytes() : Read(address.first, name), "AssetSync"),
                     placement);
}

Task<Bytes> ResourceManager::LoadRawFileAsync(std::string name) {
  const Address address = AddressOf(name);
  // False, because the bytes are wanted even when an asset of that address is already decoded. A
  // raw file gets no holder, so there is nothing to unload.
  Bytes file = co_await Enqueue(address, false);
  Report(address, nullptr, "RawFileAsync");
  co_return file;
}

Bytes ResourceManager::LoadRawFileSync(const std::string& name) {
  Bytes file = Read(m_Settings.packageName, name);
  Report(AddressOf(name), nullptr, "RawFileSync");
  return file;
}

void ResourceManager::UnloadAsset(const Handle<Object>& asset) {
  const auto known = m_AddressesByInstanceId.find(asset->InstanceId());
  // The address is passed as a copy, as Release erases the map entry that it comes from.
  Release(known == m_AddressesByInstanceId.end() ? Address() : known->second);
}

void ResourceManager::UnloadAsset(const std::string& name) { Release(AddressOf(name)); }

void ResourceManager::OnUpdate() {
  // A request made in frame 10 is served in frame 11 at the earliest. So whatever an answered
  // caller asks for waits a frame, and the loop comes to an end.
  while (!m_Requests.empty() && m_Requests.front().askedInFrame < Engine::Clock().FrameCount()) {
    Request& next = m_Requests.front();
    if (!next.reading) {
      // The budget holds back only the start of a request; a read already under way is still
      // checked and answered.
      if (FrameBudget::IsSpent()) return;
      // Tested when the turn comes and not when the request was made, so an asset loaded in the
      // meantime needs no read.
      if (!next.takesLoadedAsset || !IsLoaded(next.address)) {
        next.reading = ReadAsync(next.address.first, next.address.second);
      }
    }
    // An unfinished read holds up all requests behind it, so answers go out in the order asked and
    // the queue has one read running at a time.
    if (next.reading && !next.reading->IsDone()) return;

    // Taken first: whoever is answered may ask for more.
    const Request request = std::move(next);
    m_Requests.pop_front();
    try {
      const auto file = [&] { return request.reading ? request.reading->Result() : Bytes(); };
      request.answer.SetResult(AsLoadOf(request.address.second, file));
    } catch (const LoadError&) {
      request.answer.SetError(std::current_exception());
    }
  }
}

void ResourceManager::OnDestroy() {
  m_Requests.clear();
  // Assets go whatever their holder count. The map is emptied first, so an UnloadAsset called
  // meanwhile finds nothing and only warns.
  for (const auto& [address, loaded] : std::exchange(m_Loaded, {})) Destroy(loaded.asset);
  PackageSystem::Shutdown();
}

Task<Bytes> ResourceManager::Enqueue(Address address, bool takesLoadedAsset) {
  m_Requests.push_back({std::move(address), takesLoadedAsset, Engine::Clock().FrameCount()});
  return m_Requests.back().answer.GetTask();
}

Task<Handle<Object>> ResourceManager::LoadAsset(std::string name) {
  const Address address = AddressOf(name);
  Bytes file = co_await Enqueue(address, true);
  co_return Hold(address, std::move(file), "AssetAsync");
}

Task<> ResourceManager::LoadAndCallBack(std::string name, std::type_index type, LoadAssetCallbacks callbacks,
                                        std::any userData) {
  // Taken before the request is queued, so the seconds reported include its wait there.
  const float start = Engine::Clock().RealTime();
  Handle<Object> asset;
  try {
    asset = co_await LoadAsset(name);
    // A wrong type thereby reaches the failure callback as an AssetError, after Refuse has given
    // back the hold.
    AsLoadOf(name, [&] { Require(asset, type); });
  } catch (const LoadError& error) {
    if (!callbacks.failure) throw;
    callbacks.failure(name, error.status, error.what(), userData);
    co_return;
  }
  // Called outside the try block, so an error that the callback throws is not answered with a call
  // to failure as well.
  callbacks.success(name, asset, Engine::Clock().RealTime() - start, userData);
}

bool ResourceManager::IsLoaded(const Address& address) const {
  const auto loaded = m_Loaded.find(address);
  // An entry can outlast its asset when that is destroyed elsewhere, so the handle is tested too.
  return loaded != m_Loaded.end() && loaded->second.asset;
}

Handle<Object> ResourceManager::Hold(const Address& address, Bytes file, const std::string& loadKind) {
  const std::string& name = address.second;
  // Tested again here, as a synchronous load may have decoded the asset while this file was being
  // read. The file is then dropped and only a holder is added.
  if (!IsLoaded(address)) {
    const Handle<Object> decoded = AsLoadOf(name, [&] { return AssetKinds::Decode(name, std::move(file)); });
    // Decoding comes first, so a failure leaves both maps alone. When the asset replaces one
    // destroyed elsewhere, the old instance id must go, or it would still lead to this address.
    m_AddressesByInstanceId.erase(m_Loaded[address].instanceId);
    m_AddressesByInstanceId[decoded->InstanceId()] = address;
    m_Loaded[address] = {decoded, decoded->InstanceId()};
  }
  LoadedAsset& loaded = m_Loaded[address];
  ++loaded.holders;
  // Copied before Report, whose callback might unload the asset and with it the entry that loaded
  // refers to.
  const Handle<Object> asset = loaded.asset;
  Report(address, asset, loadKind);
  return asset;
}

void ResourceManager::Release(const Address& address) {
  const auto loaded = m_Loaded.find(address);
  if (loaded == m_Loaded.end()) return GameLog::Warning("An asset that is not loaded was given back.");
  // After two loads the first release leaves 1 holder and the asset stays; the second leaves 0 and
  // destroys it.
  if (--loaded->second.holders > 0) return;
  m_AddressesByInstanceId.erase(loaded->second.instanceId);
  Destroy(m_Loaded.extract(loaded).mapped().asset);
}

void ResourceManager::Report(const Address& address, const Handle<Object>& asset,
                             const std::string& loadKind) const {
  if (m_Settings.onAssetUsed) m_Settings.onAssetUsed(address.first, address.second, asset, loadKind);
}

Handle<SceneObject> ResourceManager::Instantiate(const Handle<Object>& asset, const Placement& placement) {
  const Handle<SceneObject> instance = Require<SceneTemplate>(asset)->Instantiate();
  // The hold is given back only once the instance exists, as this may destroy the template.
  UnloadAsset(asset);
  const Handle<Transform> transform = instance->GetTransform();
  // The pose is set before the parent, so that SetParent applies worldPositionStays to the wanted
  // pose.
  transform->local.position = placement.position;
  transform->local.rotation = placement.rotation;
  transform->SetParent(placement.parent ? placement.parent : m_Settings.instanceRoot,
                       placement.worldPositionStays);
  return instance;
}

void ResourceManager::Require(const Handle<Object>& asset, std::type_index type) {
  const Object& object = *asset;
  // The match is exact: a class derived from the wanted type is refused, while Object accepts
  // every asset.
  if (type != typeid(Object) && type != typeid(object)) Refuse(asset, type);
}

void ResourceManager::Refuse(const Handle<Object>& asset, std::type_index wanted) {
  const Object& object = *asset;
  // Built before the unload, which may destroy the object whose name and type it reads.
  const std::string message = Format("The asset '{0}' is a {1}, not a {2}.", object.Name(),
                                     NkBase::TypeName(typeid(object)), NkBase::TypeName(wanted));
  UnloadAsset(asset);
  throw FrameworkError(message);
}

}  // namespace NkHost
