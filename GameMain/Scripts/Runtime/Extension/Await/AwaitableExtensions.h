#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "GameMain/Scripts/Runtime/Extension/Await/DownLoadResult.h"
#include "GameMain/Scripts/Runtime/Extension/Await/WebResult.h"
#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"
#include "foundation/Task.h"
#include "host/framework/entity/EntityComponent.h"
#include "host/framework/form/UIComponent.h"
#include "host/framework/scene/SceneComponent.h"
#include "host/framework/web/WebForm.h"
#include "platform/resource/ResourceComponent.h"

namespace NkHost {
class DownloadComponent;
class NetworkComponent;
class WebRequestComponent;
}  // namespace NkHost

namespace FrameworkExtensions::Await {

/// The framework's requests as tasks, for the main thread. Each is completed from the event component's
/// update (an asset's, from the resource manager's), and the code that awaits it resumes there. Nothing times
/// out. A form, entity, scene or asset that fails faults its task with a FrameworkError.
///
/// Until SubscribeEvent has run, a wrapper throws std::runtime_error and starts nothing. Waiting twice at
/// once for one form package, entity id or scene is a DuplicateKeyError.
class AwaitableExtensions {
  template <class T>
  using Task = NkBase::Task<T>;
  template <class T>
  using Handle = NkHost::Handle<T>;
  using Message = NkGame::ProtobufUtils::Message;

 public:
  template <class T>
  using Assets = std::optional<std::vector<Handle<T>>>;

  /// A second call is a FrameworkError, and changes nothing.
  static void SubscribeEvent();

  /// After a DuplicateKeyError the form still opens.
  template <std::derived_from<NkHost::UIForm> T>
  static Task<Handle<T>> OpenUIFormAsync(NkHost::UIComponent& uiComponent, bool closeOther = false,
                                         std::any userData = {}) {
    TipsSubscribeEvent();
    return As<T>(WaitForForm(*uiComponent.OpenUIForm<T>(closeOther, std::move(userData))));
  }

  static Task<Handle<NkHost::Entity>> ShowEntityAsync(NkHost::EntityComponent& entityComponent, int entityId,
                                                      NkHost::EntityLogicType entityLogicType,
                                                      std::string entityAssetName,
                                                      std::string entityGroupName, int priority = 0,
                                                      std::any userData = {});

  /// Gives the entity's logic.
  template <std::derived_from<NkHost::EntityLogic> T>
  static Task<Handle<T>> ShowEntityAsync(NkHost::EntityComponent& entityComponent, int entityId,
                                         std::string entityAssetName, std::string entityGroupName,
                                         int priority = 0, std::any userData = {}) {
    return As<T>(ShowEntityLogic(entityComponent, entityId, &NkHost::EntityLogicOf<T>,
                                 std::move(entityAssetName), std::move(entityGroupName), priority,
                                 std::move(userData)));
  }

  /// Gives true.
  static Task<bool> LoadSceneAsync(NkHost::SceneComponent& sceneComponent, const std::string& sceneAssetName,
                                   NkHost::LoadSceneMode loadSceneMode);

  /// The asset is to be given back with UnloadAsset.
  template <std::derived_from<NkHost::Object> T>
  static Task<Handle<T>> LoadAssetAsync(NkPlatform::ResourceComponent& resourceComponent,
                                        const std::string& assetName) {
    const auto isT = [](const Handle<NkHost::Object>& asset) { return static_cast<bool>(asset.As<T>()); };
    return As<T>(LoadAsset(resourceComponent, assetName, typeid(T), isT));
  }

  /// Needs no SubscribeEvent. What goes wrong, in the callback too, is logged.
  template <std::derived_from<NkHost::Object> T>
  static void LoadAssetAsync(NkPlatform::ResourceComponent& resourceComponent, std::string assetName,
                             NkBase::Action<Handle<T>> callback) {
    LoadAndCallBack<T>(&resourceComponent, std::move(assetName), std::move(callback)).Forget();
  }

  /// Starts all the loads at once, and gives the assets in the order of their names; no list gives none.
  /// When any fail it faults with the error of the first in that order, having given the others back. The
  /// lack of SubscribeEvent is a fault too.
  template <std::derived_from<NkHost::Object> T>
  static Task<Assets<T>> LoadAssetsAsync(NkPlatform::ResourceComponent& resourceComponent,
                                         std::optional<std::vector<std::string>> assetName) {
    return LoadAll<T>(&resourceComponent, std::move(assetName));
  }

  /// Posts the form, or without one makes a GET. Never faults: a failure is a result with IsError.
  static Task<std::shared_ptr<WebResult>> AddWebRequestAsync(
      NkHost::WebRequestComponent& webRequestComponent, std::string webRequestUri,
      const std::optional<NkHost::WebForm>& wwwForm = {}, std::any userdata = {});
  static Task<std::shared_ptr<WebResult>> AddWebRequestAsync(NkHost::WebRequestComponent& webRequestComponent,
                                                             std::string webRequestUri,
                                                             NkBase::Bytes postData, std::any userdata = {});

  /// Never faults: a failure is a result with IsError.
  static Task<std::shared_ptr<DownLoadResult>> AddDownloadAsync(NkHost::DownloadComponent& downloadComponent,
                                                                const std::filesystem::path& downloadPath,
                                                                std::string downloadUri,
                                                                std::any userdata = {});

  /// Sends a request on the current channel, and gives the reply that carries its unique id. Faults with a
  /// FormatError when that is not a T, and with a NetworkError that names the channel and the command when
  /// no reply can come: at once when there is no connection to send on, and from the event component's
  /// update once the connection has ended. An open connection that never answers leaves it pending.
  template <class T>
  static Task<std::shared_ptr<T>> SendAsync(NkHost::NetworkComponent& networkComponent, std::int32_t cmdId,
                                            const Message& message) {
    return As<T>(Send(networkComponent, cmdId, message, T::default_instance()));
  }

 private:
  static void TipsSubscribeEvent();

  static Task<Handle<NkHost::UIForm>> WaitForForm(const NkHost::UIForm& form);
  static Task<Handle<NkHost::EntityLogic>> ShowEntityLogic(NkHost::EntityComponent& entityComponent,
                                                           int entityId, NkHost::EntityLogicType logicType,
                                                           std::string assetName, std::string groupName,
                                                           int priority, std::any userData);
  static Task<Handle<NkHost::Object>> LoadAsset(NkPlatform::ResourceComponent& resourceComponent,
                                                const std::string& assetName, std::type_index type,
                                                bool (*isOfType)(const Handle<NkHost::Object>&));
  static Task<std::shared_ptr<Message>> Send(NkHost::NetworkComponent& networkComponent, std::int32_t cmdId,
                                             const Message& message, const Message& replyType);

  template <class T, class Base>
  static Task<Handle<T>> As(Task<Handle<Base>> task) {
    const Handle<Base> object = co_await task;
    co_return object.template As<T>();
  }

  template <class T>
  static Task<std::shared_ptr<T>> As(Task<std::shared_ptr<Message>> reply) {
    co_return std::static_pointer_cast<T>(co_await reply);
  }

  template <class T>
  static Task<void> LoadAndCallBack(Handle<NkPlatform::ResourceComponent> resources, std::string assetName,
                                    NkBase::Action<Handle<T>> callback) {
    const Handle<T> asset = co_await resources->LoadAssetAsync<T>(assetName);
    if (callback) callback(asset);
  }

  template <class T>
  static Task<Assets<T>> LoadAll(Handle<NkPlatform::ResourceComponent> resources,
                                 std::optional<std::vector<std::string>> names) {
    TipsSubscribeEvent();
    if (!names) co_return std::nullopt;
    std::vector<Task<Handle<T>>> loads;
    for (const std::string& name : *names) loads.push_back(LoadAssetAsync<T>(*resources, name));

    std::vector<Handle<T>> assets;
    std::exception_ptr firstError;
    for (const Task<Handle<T>>& load : loads) {
      try {
        assets.push_back(co_await load);
      } catch (...) {
        if (!firstError) firstError = std::current_exception();
      }
    }
    if (!firstError) co_return assets;
    for (const Handle<T>& asset : assets) resources->UnloadAsset(asset);
    std::rethrow_exception(firstError);
  }
};

}  // namespace FrameworkExtensions::Await
