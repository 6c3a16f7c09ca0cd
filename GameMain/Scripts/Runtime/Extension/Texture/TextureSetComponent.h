#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "GameMain/Scripts/Runtime/Extension/ServedTargets.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/ISetTexture2dObject.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureCache.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureItemObject.h"
#include "host/framework/resource/LoadAssetCallbacks.h"
#include "host/framework/web/WebRequestComponent.h"

namespace FrameworkExtensions::Texture {

class WebGetTextureData;

/// Times are in seconds, unscaled.
struct TextureSetSettings {
  /// Between the scans for targets that no longer show their texture.
  float checkCanReleaseInterval = 30;
  /// Between the pool's looks for textures that have gone unused for a minute.
  float autoReleaseInterval = 60;
  /// How many entries a cache file holds before it has grown.
  int fileSystemMaxFileLength = 64;
  std::size_t initBufferLength = 65'536;
};

/// Gives textures to targets: from its pool if that has the target's key, whatever source is asked for, and
/// otherwise from the cache file, the network or the asset package. Bytes that are no image give a texture of
/// 0 by 0. A download that is not a whole image (no image, or one cut short) is shown to its target alone,
/// and neither pooled nor cached, so that the next request downloads it again. It takes requests from the end
/// of its first frame on, on the main thread.
///
/// A request takes over its target, and gives it back to the reference pool when it ends without a texture or
/// once a scan finds that the target no longer shows it.
class TextureSetComponent final : public NkHost::FrameworkComponent {
 public:
  using Target = std::shared_ptr<ISetTexture2dObject>;

  class LoadTextureObject : public ServedTarget<ISetTexture2dObject> {
   public:
    using ServedTarget::ServedTarget;

    Target Texture2dObject() const { return m_Target; }
    NkHost::Handle<NkHost::Texture2D> Texture2D() const { return m_Item->Target().As<NkHost::Texture2D>(); }
  };

  explicit TextureSetComponent(TextureSetSettings settings = {}) : m_Settings(settings) {}

  /// At once. A name that the cache file lacks leaves the target as it is.
  void SetTextureByFileSystem(const Target& target);

  /// A downloaded image goes into the cache file under `saveFilePath`, unless that is empty. A failure is
  /// logged, and leaves the target as it is.
  void SetTextureByNetwork(const Target& target, const std::string& saveFilePath = {});
  /// The same through the awaitable wrappers, except that a failure takes the target's texture away.
  void SetTextureByNetworkAsync(const Target& target, const std::string& saveFilePath = {});

  /// A failure is logged, and leaves the target as it is.
  void SetTextureByResources(const Target& target);
  /// The same, except that a failure is an unhandled error of the load's task.
  void SetTextureByResourcesAsync(const Target& target);

  /// Write an entry of the cache file, a texture as PNG, and say whether that succeeded.
  bool SaveTexture(const std::string& file, const NkHost::Texture2D& texture);
  bool SaveTexture(const std::string& file, NkBase::ByteView bytes);
  bool HasFile(const std::string& file) const { return m_Cache && m_Cache->Has(file); }

 private:
  void OnStart() override { StartRoutine(StartAtEndOfFrame()); }
  void OnUpdate() override;
  void OnDestroy() override;
  NkBase::Task<> StartAtEndOfFrame();
  void Initialize();

  /// Serves the target from the pool, or refuses it. False when it is left to be loaded.
  bool AnswerAtOnce(const Target& target);
  /// An item that is not pooled is the target's alone.
  void Serve(const Target& target, const NkHost::ObjectPool::Item& item, bool pooled = true);
  void PoolAndServe(const Target& target, const NkHost::Handle<NkHost::Texture2D>& texture,
                    TextureLoad source);

  NkBase::Task<> Download(Target target, std::string saveFilePath);
  void ServeDownloaded(const Target& target, NkBase::ByteView file, const std::string& saveFilePath);
  std::shared_ptr<WebGetTextureData> OwnRequest(const std::any& userData) const;
  void OnWebGetTextureSuccess(const NkHost::WebRequestSuccessEventArgs& event);
  void OnWebGetTextureFailure(const NkHost::WebRequestFailureEventArgs& event);

  NkBase::Task<> LoadAsset(Target target);
  void OnLoadAssetSuccess(const NkHost::Handle<NkHost::Object>& asset, const Target& target);

  TextureSetSettings m_Settings;
  ServedTargets<LoadTextureObject> m_LoadTextureObjectsLinkedList;
  std::shared_ptr<NkHost::ObjectPool> m_TexturePool;  // null until it has started
  std::optional<TextureCache> m_Cache;
  NkHost::Handle<NkHost::WebRequestComponent> m_WebRequestComponent;
  NkHost::Handle<NkPlatform::ResourceComponent> m_ResourceComponent;
  NkHost::LoadAssetCallbacks m_LoadAssetCallbacks;
};

}  // namespace FrameworkExtensions::Texture
