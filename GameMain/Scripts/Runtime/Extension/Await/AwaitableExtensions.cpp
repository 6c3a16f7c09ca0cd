#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <google/protobuf/message.h>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitDataWrap.h"
#include "GameMain/Scripts/Runtime/Extension/Await/PendingTasks.h"
#include "GameMain/Scripts/Runtime/Network/CSNetPacket.h"
#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"
#include "host/framework/EventComponent.h"
#include "host/framework/network/NetworkComponent.h"
#include "host/framework/web/DownloadComponent.h"
#include "host/framework/web/WebRequestComponent.h"

namespace FrameworkExtensions::Await {

using namespace NkHost;
using google::protobuf::Message;
using NkBase::Task;

namespace {

bool s_IsSubscribeEvent = false;
std::unordered_set<int> s_WebSerialIDs;
std::vector<std::shared_ptr<WebResult>> s_DelayReleaseWebResult;
std::unordered_set<int> s_DownloadSerialIds;
std::vector<std::shared_ptr<DownLoadResult>> s_DelayReleaseDownloadResult;
PendingTasks<std::int32_t, std::shared_ptr<Message>> s_NetMessageTcs;
std::unordered_map<std::int32_t, const Message*> s_NetMessageTypes;

/// `start` is given the request's user data, and answers its serial id.
template <class Result>
Task<std::shared_ptr<Result>> StartTransfer(std::unordered_set<int>& pending, std::any userData, auto start) {
  const NkBase::TaskSource<std::shared_ptr<Result>> source;
  pending.insert(start(AwaitDataWrap<Result>::Create(std::move(userData), source)));
  return source.GetTask();
}

/// `outcome` is what Result::Create takes before the user data.
template <class Result>
void CompleteTransfer(std::unordered_set<int>& pending, std::vector<std::shared_ptr<Result>>& handedOut,
                      const auto& event, const auto&... outcome) {
  if (pending.erase(event.serialId) == 0) return;
  if (const auto* wrap = std::any_cast<std::shared_ptr<AwaitDataWrap<Result>>>(&event.userData)) {
    const std::shared_ptr<Result> result = Result::Create(outcome..., (*wrap)->UserData());
    handedOut.push_back(result);
    (*wrap)->Source().value().SetResult(result);
    ReferencePool::Release(*wrap);
  }
  if (!pending.empty()) return;
  for (const std::shared_ptr<Result>& result : std::exchange(handedOut, {})) ReferencePool::Release(result);
}

void OnWebRequestSuccess(const WebRequestSuccessEventArgs& event) {
  CompleteTransfer(s_WebSerialIDs, s_DelayReleaseWebResult, event, event.responseBytes, false, "");
}

void OnWebRequestFailure(const WebRequestFailureEventArgs& event) {
  CompleteTransfer(s_WebSerialIDs, s_DelayReleaseWebResult, event, std::nullopt, true, event.errorMessage);
}

void OnDownloadSuccess(const DownloadSuccessEventArgs& event) {
  CompleteTransfer(s_DownloadSerialIds, s_DelayReleaseDownloadResult, event, false, "");
}

void OnDownloadFailure(const DownloadFailureEventArgs& event) {
  CompleteTransfer(s_DownloadSerialIds, s_DelayReleaseDownloadResult, event, true, event.errorMessage);
}

void OnNetworkSuccess(const NkGame::NetworkSuccessEventArgs& event) {
  const auto source = s_NetMessageTcs.Take(event.UniId());
  if (!source) return;
  const Message& replyType = *s_NetMessageTypes.extract(event.UniId()).mapped();
  try {
    source->SetResult(event.Packet()->Deserialize(replyType));
  } catch (...) {
    source->SetError(std::current_exception());
  }
}

}  // namespace

void AwaitableExtensions::SubscribeEvent() {
  EventComponent& events = *FrameworkComponent::Find<EventComponent>();
  events.Subscribe<WebRequestSuccessEventArgs>(&OnWebRequestSuccess);
  events.Subscribe<WebRequestFailureEventArgs>(&OnWebRequestFailure);
  events.Subscribe<DownloadSuccessEventArgs>(&OnDownloadSuccess);
  events.Subscribe<DownloadFailureEventArgs>(&OnDownloadFailure);
  events.Subscribe<NkGame::NetworkSuccessEventArgs>(&OnNetworkSuccess);
  s_IsSubscribeEvent = true;
}

void AwaitableExtensions::TipsSubscribeEvent() {
  if (!s_IsSubscribeEvent) throw std::runtime_error("Use await/async extensions must to subscribe event!");
}

Task<std::shared_ptr<WebResult>> AwaitableExtensions::AddWebRequestAsync(
    WebRequestComponent& webRequestComponent, std::string webRequestUri,
    const std::optional<WebForm>& wwwForm, std::any userdata) {
  TipsSubscribeEvent();
  return StartTransfer<WebResult>(s_WebSerialIDs, std::move(userdata), [&](std::any wrap) {
    return webRequestComponent.AddWebRequest(std::move(webRequestUri), wwwForm, std::move(wrap));
  });
}

Task<std::shared_ptr<WebResult>> AwaitableExtensions::AddWebRequestAsync(
    WebRequestComponent& webRequestComponent, std::string webRequestUri, NkBase::Bytes postData,
    std::any userdata) {
  TipsSubscribeEvent();
  return StartTransfer<WebResult>(s_WebSerialIDs, std::move(userdata), [&](std::any wrap) {
    return webRequestComponent.AddWebRequest(std::move(webRequestUri), std::move(postData), std::move(wrap));
  });
}

Task<std::shared_ptr<DownLoadResult>> AwaitableExtensions::AddDownloadAsync(
    DownloadComponent& downloadComponent, const std::filesystem::path& downloadPath, std::string downloadUri,
    std::any userdata) {
  TipsSubscribeEvent();
  return StartTransfer<DownLoadResult>(s_DownloadSerialIds, std::move(userdata), [&](std::any wrap) {
    return downloadComponent.AddDownload(downloadPath, std::move(downloadUri), std::move(wrap));
  });
}

Task<std::shared_ptr<Message>> AwaitableExtensions::Send(NetworkComponent& networkComponent,
                                                         std::int32_t cmdId, const Message& message,
                                                         const Message& replyType) {
  TipsSubscribeEvent();
  auto packet = NkGame::CSNetPacket::Create(cmdId, &message);
  const std::int32_t uniId = packet->UniId();  // sending may release the packet
  networkComponent.Send(std::move(packet));
  s_NetMessageTypes[uniId] = &replyType;
  return s_NetMessageTcs.Add(uniId);
}

}  // namespace FrameworkExtensions::Await
