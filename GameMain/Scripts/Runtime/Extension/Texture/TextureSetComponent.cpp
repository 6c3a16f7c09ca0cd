/*
 * Finds a texture for a target's key and hands it over. Each request asks AnswerAtOnce first,
 * which looks in the pool. On a miss the request's own source is read, at once or through a
 * callback or coroutine, and the texture goes through PoolAndServe, or straight to Serve when a
 * download is not a whole image. The key doubles as pool name, cache entry, web address or asset
 * name, depending on the source. A target ends up in m_LoadTextureObjectsLinkedList or back in
 * ReferencePool, and must not be given to both.
 */
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureSetComponent.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/WebGetTextureData.h"
#include "foundation/TypeName.h"
#include "host/engine/EngineLog.h"
#include "host/framework/EventComponent.h"
#include "host/framework/Log.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "platform/resource/ResourceComponent.h"

namespace FrameworkExtensions::Texture {

using namespace NkHost;
using NkBase::Task;

namespace {

// Both creates and destroys the pool, so the two calls must go on using the same name.
constexpr const char* POOL_NAME = "TexturePool";
constexpr std::size_t POOL_CAPACITY = 16;
constexpr float POOL_EXPIRE_TIME = 60;

}  // namespace

Task<> TextureSetComponent::StartAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  Initialize();
}

// The pool is created last. AnswerAtOnce refuses requests while m_TexturePool is null, so any
// request it lets through finds the cache, the components and the callbacks already set.
void TextureSetComponent::Initialize() {
  m_Cache.emplace(Find<FileSystemComponent>(), Find<SettingComponent>(), m_Settings.fileSystemMaxFileLength,
                  m_Settings.initBufferLength);

  m_ResourceComponent = Find<NkPlatform::ResourceComponent>();
  // The load may end after the component is gone, so the callback holds a handle and tests it. The
  // cast throws unless the user data is exactly a Target, which is what SetTextureByResources
  // passes.
  m_LoadAssetCallbacks.success = [self = Handle(this)](const std::string&, const Handle<Object>& asset, float,
                                                       const std::any& userData) {
    if (self) self->OnLoadAssetSuccess(asset, std::any_cast<Target>(userData));
  };
  // Captures nothing, so the target is given back even when the component no longer exists.
  m_LoadAssetCallbacks.failure = [](const std::string& assetName, LoadResourceStatus,
                                    const std::string& error, const std::any& userData) {
    Log::Error("Loading the texture '{0}' failed: {1}", assetName, error);
    ReferencePool::Release(std::any_cast<Target>(userData));
  };

  m_WebRequestComponent = Find<WebRequestComponent>();
  const Handle<EventComponent> events = Find<EventComponent>();
  events->Subscribe<WebRequestSuccessEventArgs>({this, &TextureSetComponent::OnWebGetTextureSuccess});
  events->Subscribe<WebRequestFailureEventArgs>({this, &TextureSetComponent::OnWebGetTextureFailure});

  m_TexturePool = Find<ObjectPoolComponent>()->CreateMultiSpawnObjectPool(
      POOL_NAME, {m_Settings.autoReleaseInterval, POOL_CAPACITY, POOL_EXPIRE_TIME});
}

void TextureSetComponent::OnUpdate() {
  // Before the pool exists no request gets as far as Serve, so there is nothing to scan.
  if (m_TexturePool) {
    m_LoadTextureObjectsLinkedList.Update(*m_TexturePool, m_Settings.checkCanReleaseInterval);
  }
}

void TextureSetComponent::OnDestroy() {
  // The event and pool components may already be gone when this one is destroyed, so each is
  // tested before use.
  if (const Handle<EventComponent> events = Find<EventComponent>()) {
    events->Unsubscribe<WebRequestSuccessEventArgs>({this, &TextureSetComponent::OnWebGetTextureSuccess});
    events->Unsubscribe<WebRequestFailureEventArgs>({this, &TextureSetComponent::OnWebGetTextureFailure});
  }
  // Items served with pooled = false are unknown to the pool, and destroying it would not reach
  // them.
  m_LoadTextureObjectsLinkedList.ReleaseUnpooled();
  if (const auto pools = Find<ObjectPoolComponent>(); pools && m_TexturePool) {
    pools->DestroyObjectPool(POOL_NAME);
  }
}

// True means that the request is over, served or refused, and the caller must leave the target
// alone. After false the caller still holds the target and has to serve it or give it back.
bool TextureSetComponent::AnswerAtOnce(const Target& target) {
  if (!m_TexturePool || target->Texture2dFilePath().empty()) {
    Log::Error(m_TexturePool ? "A texture was asked for without a key."
                             : "A texture was asked for before the component had started.");
    ReferencePool::Release(target);
    return true;
  }
  const ObjectPool::Item item = m_TexturePool->Spawn(target->Texture2dFilePath());
  if (item) Serve(target, item);
  return item != nullptr;
}

void TextureSetComponent::Serve(const Target& target, const ObjectPool::Item& item, bool pooled) {
  // Listed before the texture is set, so that the target and its item are still tracked if
  // SetTexture throws.
  m_LoadTextureObjectsLinkedList.Add({target, item, pooled});
  target->SetTexture(item->Target().As<Texture2D>());
}

void TextureSetComponent::PoolAndServe(const Target& target, const Handle<Texture2D>& texture,
                                       TextureLoad source) {
  const auto item =
      TextureItemObject::Create(target->Texture2dFilePath(), texture, source,
                                source == TextureLoad::FromResource ? m_ResourceComponent : nullptr);
  // Another request for the key may have completed while this one was under way.
  if (const ObjectPool::Item earlier = m_TexturePool->Spawn(item->Name())) {
    // Say two requests for one key both miss and load. The first to finish registers its item; the
    // second finds that one here, disposes of its own texture according to its source, and serves
    // the earlier one. The pool thus keeps one texture for the key.
    item->Release(false);
    ReferencePool::Release(item);
    Serve(target, earlier);
  } else {
    m_TexturePool->Register(item, true);
    Serve(target, item);
  }
}

void TextureSetComponent::SetTextureByFileSystem(const Target& target) {
  if (AnswerAtOnce(target)) return;
  // The cache can be used without a test here, since AnswerAtOnce returned false only because
  // Initialize had run.
  const std::optional<NkBase::ByteView> file = m_Cache->Read(target->Texture2dFilePath());
  if (!file) {
    ReferencePool::Release(target);
    return;
  }
  EngineLog::Info(std::to_string(file->size()));
  const Handle<Texture2D> texture = Create<Texture2D>();
  texture->LoadImage(*file);
  PoolAndServe(target, texture, TextureLoad::FromFileSystem);
}

bool TextureSetComponent::SaveTexture(const std::string& file, const Texture2D& texture) {
  const NkBase::Bytes png = texture.EncodeToPng();
  // An encoding that gives no bytes counts as a failure, and writes no empty entry.
  return !png.empty() && SaveTexture(file, png);
}

bool TextureSetComponent::SaveTexture(const std::string& file, NkBase::ByteView bytes) {
  // Also false when called before Initialize has made the cache.
  return m_Cache && m_Cache->Write(file, bytes);
}

void TextureSetComponent::SetTextureByNetwork(const Target& target, const std::string& saveFilePath) {
  if (AnswerAtOnce(target)) return;
  // The target travels in the request's user data and comes back with the success or failure
  // event. Passing this marks the request as this component's own, which OwnRequest checks.
  m_WebRequestComponent->AddWebRequest(target->Texture2dFilePath(), std::nullopt,
                                       WebGetTextureData::Create(target, this, saveFilePath));
}

void TextureSetComponent::SetTextureByNetworkAsync(const Target& target, const std::string& saveFilePath) {
  if (!AnswerAtOnce(target)) StartRoutine(Download(target, saveFilePath));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's arguments could dangle after the first co_await.
Task<> TextureSetComponent::Download(Target target, std::string saveFilePath) {
  std::shared_ptr<Await::WebResult> result;
  try {
    const auto request =
        Await::AwaitableExtensions::AddWebRequestAsync(*m_WebRequestComponent, target->Texture2dFilePath());
    result = co_await request;
  } catch (...) {
    ReferencePool::Release(target);
    throw;
  }
  if (result->IsError()) {
    // Emptied while the target is still held; once released it may be reused for another request.
    target->SetTexture(nullptr);
    ReferencePool::Release(target);
  } else {
    ServeDownloaded(target, result->Bytes().value(), saveFilePath);
  }
}

// Both network paths end here, from the event and from the coroutine.
void TextureSetComponent::ServeDownloaded(const Target& target, NkBase::ByteView file,
                                          const std::string& saveFilePath) {
  const Handle<Texture2D> texture = Create<Texture2D>();
  // What is no image, such as a network's sign-in page, or an image cut short, is shown this once. Cached or
  // pooled, it would stand for the image from then on.
  if (!texture->LoadImage(file) || !Texture2D::IsCompleteFile(file)) {
    Serve(target, TextureItemObject::Create(target->Texture2dFilePath(), texture, TextureLoad::FromNet),
          false);
    return;
  }
  // Stores the bytes as downloaded, not encoded again. The result is not looked at, so a failed
  // write still lets the texture be pooled and served.
  if (!saveFilePath.empty()) SaveTexture(saveFilePath, file);
  PoolAndServe(target, texture, TextureLoad::FromNet);
}

std::shared_ptr<WebGetTextureData> TextureSetComponent::OwnRequest(const std::any& userData) const {
  // Events arrive for every web request, including those of other callers. The pointer form of
  // any_cast gives null for a foreign type instead of throwing, and the comparison with this
  // rejects requests made by another instance.
  const auto* data = std::any_cast<std::shared_ptr<WebGetTextureData>>(&userData);
  return data && *data && (*data)->UserData().Get() == this ? *data : nullptr;
}

void TextureSetComponent::OnWebGetTextureSuccess(const WebRequestSuccessEventArgs& event) {
  const std::shared_ptr<WebGetTextureData> data = OwnRequest(event.userData);
  if (!data) return;
  // Given back first, as the target may throw.
  const Target target = data->SetTexture2dObject();
  // Copied, as FilePath returns a reference to a string that Clear empties when the data is given
  // back.
  const std::string saveFilePath = data->FilePath();
  ReferencePool::Release(data);
  ServeDownloaded(target, event.responseBytes, saveFilePath);
}

void TextureSetComponent::OnWebGetTextureFailure(const WebRequestFailureEventArgs& event) {
  const std::shared_ptr<WebGetTextureData> data = OwnRequest(event.userData);
  if (!data) return;
  // The target is held in its own pointer, so it can still be named in the log and given back
  // after the data is released.
  const Target target = data->SetTexture2dObject();
  Log::Error("Downloading the texture '{0}' failed: {1}", target->Texture2dFilePath(), event.errorMessage);
  ReferencePool::Release(data);
  ReferencePool::Release(target);
}

void TextureSetComponent::SetTextureByResources(const Target& target) {
  if (AnswerAtOnce(target)) return;
  try {
    // Of any type: OnLoadAssetSuccess refuses one that is no texture with its own line.
    m_ResourceComponent->LoadAssetAsync(target->Texture2dFilePath(), typeid(Object), m_LoadAssetCallbacks,
                                        target);
  } catch (...) {
    ReferencePool::Release(target);
    throw;
  }
}

void TextureSetComponent::SetTextureByResourcesAsync(const Target& target) {
  if (!AnswerAtOnce(target)) StartRoutine(LoadAsset(target));
}

Task<> TextureSetComponent::LoadAsset(Target target) {
  Handle<Texture2D> texture;
  try {
    texture = co_await m_ResourceComponent->LoadAssetAsync<Texture2D>(target->Texture2dFilePath());
  } catch (...) {
    // The error goes on to the routine, but the target has to be given back first, as nothing else
    // would do it.
    ReferencePool::Release(target);
    throw;
  }
  // Stands outside the try. Once Serve has listed the target, releasing it in the catch as well
  // would give it back twice.
  PoolAndServe(target, texture, TextureLoad::FromResource);
}

void TextureSetComponent::OnLoadAssetSuccess(const Handle<Object>& asset, const Target& target) {
  if (const Handle<Texture2D> texture = asset.As<Texture2D>()) {
    PoolAndServe(target, texture, TextureLoad::FromResource);
    return;
  }
  // typeid on a reference to a polymorphic object yields its dynamic type, so the log names the
  // class that was really loaded.
  const Object& other = *asset;
  Log::Error("Load Texture2D failure asset type is {0}.", NkBase::ShortTypeName(typeid(other)));
  ReferencePool::Release(target);
  // No pool item has taken over this asset, so it is unloaded here.
  m_ResourceComponent->UnloadAsset(asset);
}

}  // namespace FrameworkExtensions::Texture
