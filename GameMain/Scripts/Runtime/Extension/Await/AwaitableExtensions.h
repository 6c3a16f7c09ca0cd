#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameMain/Scripts/Runtime/Extension/Await/DownLoadResult.h"
#include "GameMain/Scripts/Runtime/Extension/Await/WebResult.h"
#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"
#include "foundation/Task.h"
#include "host/framework/web/WebForm.h"

namespace NkHost {
class DownloadComponent;
class NetworkComponent;
class WebRequestComponent;
}  // namespace NkHost

namespace FrameworkExtensions::Await {

/// The framework's requests as tasks, for the main thread. Each is completed from the event component's
/// update, and the code that awaits it resumes there. Nothing times out.
///
/// Until SubscribeEvent has run, a wrapper throws std::runtime_error and starts nothing.
class AwaitableExtensions {
  template <class T>
  using Task = NkBase::Task<T>;
  using Message = NkGame::ProtobufUtils::Message;

 public:
  /// A second call is a FrameworkError, and changes nothing.
  static void SubscribeEvent();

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
  /// FormatError when that is not a T. A request that is never answered stays pending, even once the
  /// connection has ended.
  template <class T>
  static Task<std::shared_ptr<T>> SendAsync(NkHost::NetworkComponent& networkComponent, std::int32_t cmdId,
                                            const Message& message) {
    return ReplyAs<T>(Send(networkComponent, cmdId, message, T::default_instance()));
  }

 private:
  static void TipsSubscribeEvent();

  static Task<std::shared_ptr<Message>> Send(NkHost::NetworkComponent& networkComponent, std::int32_t cmdId,
                                             const Message& message, const Message& replyType);

  template <class T>
  static Task<std::shared_ptr<T>> ReplyAs(Task<std::shared_ptr<Message>> reply) {
    co_return std::static_pointer_cast<T>(co_await reply);
  }
};

}  // namespace FrameworkExtensions::Await
