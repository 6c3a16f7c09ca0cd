/*
 * Turns callback and event driven requests into tasks. A wrapper records a pending entry in one of
 * the file-level tables and starts the request; when the matching event arrives, a handler removes
 * the entry and completes its task, which resumes the awaiting code. SubscribeEvent has to run
 * first, because it attaches those handlers. Asset loads are the exception: they finish through
 * their own callbacks and use no table. The tables have no locks, so requests and handlers must
 * share one thread.
 */
#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <google/protobuf/message.h>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitDataWrap.h"
#include "GameMain/Scripts/Runtime/Extension/Await/PendingTasks.h"
#include "GameMain/Scripts/Runtime/Network/CSNetPacket.h"
#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"
#include "foundation/Format.h"
#include "foundation/TypeName.h"
#include "host/framework/EventComponent.h"
#include "host/framework/Log.h"
#include "host/framework/network/NetworkComponent.h"
#include "host/framework/web/DownloadComponent.h"
#include "host/framework/web/WebRequestComponent.h"

namespace FrameworkExtensions::Await {

using namespace NkHost;
using google::protobuf::Message;
using NkBase::Task;

namespace {

bool s_IsSubscribeEvent = false;
// Keyed by package name, not by form, so an event for a form of that package completes the wait.
PendingTasks<std::string, Handle<UIForm>> s_UIFormTcs;
PendingTasks<int, Handle<Entity>> s_EntityTcs;
PendingTasks<int, Handle<EntityLogic>> s_EntityLogicTcs;
PendingTasks<std::string, bool> s_SceneTcs;
// Serial ids of the awaited web requests only. CompleteTransfer uses them to tell its own requests
// from others that raise the same events.
std::unordered_set<int> s_WebSerialIDs;
// Results already given to awaiting code but not yet returned to the pool. They go back together
// when no awaited web request is left.
std::vector<std::shared_ptr<WebResult>> s_DelayReleaseWebResult;
std::unordered_set<int> s_DownloadSerialIds;
std::vector<std::shared_ptr<DownLoadResult>> s_DelayReleaseDownloadResult;
PendingTasks<std::int32_t, std::shared_ptr<Message>> s_NetMessageTcs;
// The message that tells Deserialize which type to produce. The pointers own nothing, so each must
// outlive its request; SendAsync passes T::default_instance(), which does.
std::unordered_map<std::int32_t, const Message*> s_NetMessageTypes;

/// Where a pending game-server request went, so that only a reply on that connection answers it, and so that
/// it fails when that connection ends.
struct SentRequest {
  // Compared with the id in an incoming event. Send treats 0 as no connection, so 0 is not stored
  // here.
  std::uint64_t connectionId;
  // A copy, so that an error or warning can still name the channel after it has gone.
  std::string channelName;
  std::int32_t cmdId;
};
// Shares its keys, the packets' unique ids, with s_NetMessageTypes and s_NetMessageTcs. An id is
// entered in all three at the end of Send and must leave all three together.
std::unordered_map<std::int32_t, SentRequest> s_NetMessageConnections;

// Forms opened without awaiting raise this event too; Take then finds nothing and the event is
// ignored.
void OnOpenUIFormSuccess(const OpenUIFormSuccessEventArgs& event) {
  if (const auto source = s_UIFormTcs.Take(event.packageName)) source->SetResult(event.form);
}

void OnOpenUIFormFailure(const OpenUIFormFailureEventArgs& event) {
  if (const auto source = s_UIFormTcs.Take(event.packageName)) {
    source->SetError(FrameworkError(event.errorMessage));
  }
}

// One handler serves both entity tables. A second one would take this event for the answer to a request that
// the resumed code has just made under the same id.
void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& event) {
  if (const auto source = s_EntityTcs.Take(event.entityId)) {
    source->SetResult(event.entity);
  } else if (const auto logicSource = s_EntityLogicTcs.Take(event.entityId)) {
    // An event without an entity completes the task with a null logic handle instead of faulting
    // it.
    logicSource->SetResult(event.entity ? event.entity->Logic() : nullptr);
  }
}

void OnShowEntityFailure(const ShowEntityFailureEventArgs& event) {
  if (const auto source = s_EntityTcs.Take(event.entityId)) {
    source->SetError(FrameworkError(event.errorMessage));
  } else if (const auto logicSource = s_EntityLogicTcs.Take(event.entityId)) {
    logicSource->SetError(FrameworkError(event.errorMessage));
  }
}

// The result is always true. A failed load arrives as an error, so awaiting code does not see
// false.
void OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& event) {
  if (const auto source = s_SceneTcs.Take(event.sceneAssetName)) source->SetResult(true);
}

void OnLoadSceneFailure(const LoadSceneFailureEventArgs& event) {
  if (const auto source = s_SceneTcs.Take(event.sceneAssetName)) {
    source->SetError(FrameworkError(event.errorMessage));
  }
}

/// `start` is given the request's user data, and answers its serial id.
template <class Result>
Task<std::shared_ptr<Result>> StartTransfer(std::unordered_set<int>& pending, std::any userData, auto start) {
  // Copies of a source complete the same task: one travels in the wrap, and this one supplies the
  // task to return.
  const NkBase::TaskSource<std::shared_ptr<Result>> source;
  // The serial id is known only after start returns, so the completion event must be handled later
  // than this insertion, or CompleteTransfer would ignore it. If start throws, no id is left
  // behind.
  pending.insert(start(AwaitDataWrap<Result>::Create(std::move(userData), source)));
  return source.GetTask();
}

/// `outcome` is what Result::Create takes before the user data.
template <class Result>
void CompleteTransfer(std::unordered_set<int>& pending, std::vector<std::shared_ptr<Result>>& handedOut,
                      const auto& event, const auto&... outcome) {
  // Drops events of transfers that were not started through StartTransfer. Erasing the id first
  // also means that a repeated event for it does nothing.
  if (pending.erase(event.serialId) == 0) return;
  // The pointer form of any_cast gives null on another type instead of throwing, so foreign user
  // data completes nothing.
  if (const auto* wrap = std::any_cast<std::shared_ptr<AwaitDataWrap<Result>>>(&event.userData)) {
    // The caller's user data is copied into the result, so it outlasts the wrap, which is released
    // below.
    const std::shared_ptr<Result> result = Result::Create(outcome..., (*wrap)->UserData());
    // Recorded before SetResult, because the code that resumes may start or finish other work
    // before control returns here.
    handedOut.push_back(result);
    (*wrap)->Source().value().SetResult(result);
    ReferencePool::Release(*wrap);
  }
  // With 7 and 8 pending, the end of 7 leaves 8, so the result of 7 stays readable. The end of 8
  // empties the set and both results are released, unless the code resumed by 8 has started
  // another transfer.
  if (!pending.empty()) return;
  // The exchange empties the shared list before the loop runs, so each result is released once and
  // later results start a new list.
  for (const std::shared_ptr<Result>& result : std::exchange(handedOut, {})) ReferencePool::Release(result);
}

void OnWebRequestSuccess(const WebRequestSuccessEventArgs& event) {
  CompleteTransfer(s_WebSerialIDs, s_DelayReleaseWebResult, event, event.responseBytes, false, "");
}

// A failure still completes the task normally: the result has no body, IsError is true and the
// message is the event's.
void OnWebRequestFailure(const WebRequestFailureEventArgs& event) {
  CompleteTransfer(s_WebSerialIDs, s_DelayReleaseWebResult, event, std::nullopt, true, event.errorMessage);
}

void OnDownloadSuccess(const DownloadSuccessEventArgs& event) {
  CompleteTransfer(s_DownloadSerialIds, s_DelayReleaseDownloadResult, event, false, "");
}

void OnDownloadFailure(const DownloadFailureEventArgs& event) {
  CompleteTransfer(s_DownloadSerialIds, s_DelayReleaseDownloadResult, event, true, event.errorMessage);
}

/// Only a reply that comes on the connection its request went out on answers it: any other peer could send
/// the small unique ids back.
void OnNetworkSuccess(const NkGame::NetworkSuccessEventArgs& event) {
  const auto sent = s_NetMessageConnections.find(event.UniId());
  // No awaited request has this id, so the packet is left to other subscribers.
  if (sent == s_NetMessageConnections.end()) return;
  if (sent->second.connectionId != event.ConnectionId()) {
    const NetworkChannel* channel = event.Channel().Get();
    Log::Warning(
        "A reply on network channel '{0}' names request {1} (command {2}), which went out on network channel "
        "'{3}', so it answers nothing.",
        channel ? channel->Name() : "", event.UniId(), sent->second.cmdId, sent->second.channelName);
    // The entry stays, so the proper reply can still complete the request.
    return;
  }
  // Erased only now, since the warning above reads through this iterator. It must also precede
  // SetResult, whose resumed code may call Send and change the map.
  s_NetMessageConnections.erase(sent);
  const auto source = s_NetMessageTcs.Take(event.UniId());
  if (!source) return;
  // The reference is to the message the table points at, not to the extracted node, so it stays
  // valid when that temporary node is destroyed.
  const Message& replyType = *s_NetMessageTypes.extract(event.UniId()).mapped();
  // A body that cannot be deserialized faults the awaiting task instead of throwing into the event
  // dispatch.
  try {
    source->SetResult(event.Packet()->Deserialize(replyType));
  } catch (...) {
    source->SetError(std::current_exception());
  }
}

/// No reply can come once the connection has ended.
void OnNetworkConnectionEnded(const NetworkConnectionEndedEventArgs& event) {
  // Ids are collected first because failing a task can resume code that calls Send, and an
  // insertion during the loop could invalidate its iterator.
  std::vector<std::int32_t> lost;
  for (const auto& [uniId, request] : s_NetMessageConnections) {
    if (request.connectionId == event.connectionId) lost.push_back(uniId);
  }
  std::ranges::sort(lost);  // in the order they were sent
  // Each leaves the tables before its task fails, as the code that this resumes may send again.
  for (const std::int32_t uniId : lost) {
    // The extracted node keeps the request alive outside the table, so the channel name and
    // command id can still be used in the messages below.
    const auto request = s_NetMessageConnections.extract(uniId);
    s_NetMessageTypes.erase(uniId);
    const auto source = s_NetMessageTcs.Take(uniId);
    if (!request || !source) continue;
    const auto& [connectionId, channelName, cmdId] = request.mapped();
    // Separates a connection that was open and then ended from one that was never established:
    // ReceiveError for the first, ConnectError for the second.
    if (event.wasConnected) {
      source->SetError(
          NetworkError(NetworkErrorCode::ReceiveError,
                       NkBase::Format("Network channel '{0}' closed before command {1} was answered.",
                                      channelName, cmdId)));
    } else {
      source->SetError(NetworkError(
          NetworkErrorCode::ConnectError,
          NkBase::Format("Network channel '{0}' closed without connecting, so command {1} was not answered.",
                         channelName, cmdId)));
    }
  }
}

}  // namespace

// Attaches one handler for each event type. The event component must already exist. On a second
// call the first Subscribe throws, so none of the later lines run.
void AwaitableExtensions::SubscribeEvent() {
  EventComponent& events = *FrameworkComponent::Find<EventComponent>();
  events.Subscribe<OpenUIFormSuccessEventArgs>(&OnOpenUIFormSuccess);
  events.Subscribe<OpenUIFormFailureEventArgs>(&OnOpenUIFormFailure);
  events.Subscribe<ShowEntitySuccessEventArgs>(&OnShowEntitySuccess);
  events.Subscribe<ShowEntityFailureEventArgs>(&OnShowEntityFailure);
  events.Subscribe<LoadSceneSuccessEventArgs>(&OnLoadSceneSuccess);
  events.Subscribe<LoadSceneFailureEventArgs>(&OnLoadSceneFailure);
  events.Subscribe<WebRequestSuccessEventArgs>(&OnWebRequestSuccess);
  events.Subscribe<WebRequestFailureEventArgs>(&OnWebRequestFailure);
  events.Subscribe<DownloadSuccessEventArgs>(&OnDownloadSuccess);
  events.Subscribe<DownloadFailureEventArgs>(&OnDownloadFailure);
  events.Subscribe<NkGame::NetworkSuccessEventArgs>(&OnNetworkSuccess);
  events.Subscribe<NetworkConnectionEndedEventArgs>(&OnNetworkConnectionEnded);
  // Set last, so the wrappers keep refusing requests if a subscription throws.
  s_IsSubscribeEvent = true;
}

// Without the handlers a request would start but its task would never complete, so wrappers call
// this before doing anything else.
void AwaitableExtensions::TipsSubscribeEvent() {
  if (!s_IsSubscribeEvent) throw std::runtime_error("Use await/async extensions must to subscribe event!");
}

// Called after the form has been asked to open, as the key comes from the form's own
// configuration. This is why it adds a task without a start function, and why a duplicate key does
// not stop the form.
Task<Handle<UIForm>> AwaitableExtensions::WaitForForm(const UIForm& form) {
  return s_UIFormTcs.Add(form.Config().packageName);
}

Task<Handle<Entity>> AwaitableExtensions::ShowEntityAsync(EntityComponent& entityComponent, int entityId,
                                                          EntityLogicType entityLogicType,
                                                          std::string entityAssetName,
                                                          std::string entityGroupName, int priority,
                                                          std::any userData) {
  TipsSubscribeEvent();
  // Add registers the id before it calls the lambda, so a duplicate id throws before ShowEntity
  // runs. It calls the lambda once and before returning, which is what allows capturing by
  // reference and moving the arguments.
  return s_EntityTcs.Add(entityId, [&] {
    entityComponent.ShowEntity(entityId, entityLogicType, std::move(entityAssetName),
                               std::move(entityGroupName), priority, std::move(userData));
  });
}

Task<Handle<EntityLogic>> AwaitableExtensions::ShowEntityLogic(EntityComponent& entityComponent, int entityId,
                                                               EntityLogicType logicType,
                                                               std::string assetName, std::string groupName,
                                                               int priority, std::any userData) {
  TipsSubscribeEvent();
  // The same request as ShowEntityAsync makes, but entered in the logic table, which is what makes
  // the handler deliver the entity's logic.
  return s_EntityLogicTcs.Add(entityId, [&] {
    entityComponent.ShowEntity(entityId, logicType, std::move(assetName), std::move(groupName), priority,
                               std::move(userData));
  });
}

Task<bool> AwaitableExtensions::LoadSceneAsync(SceneComponent& sceneComponent,
                                               const std::string& sceneAssetName,
                                               LoadSceneMode loadSceneMode) {
  TipsSubscribeEvent();
  // The key is the asset name alone, so one scene cannot be awaited twice at once even with
  // different load modes.
  return s_SceneTcs.Add(sceneAssetName, [&] { sceneComponent.LoadScene(sceneAssetName, loadSceneMode); });
}

Task<Handle<Object>> AwaitableExtensions::LoadAsset(NkPlatform::ResourceComponent& resourceComponent,
                                                    const std::string& assetName, std::type_index type,
                                                    bool (*isOfType)(const Handle<Object>&)) {
  TipsSubscribeEvent();
  const NkBase::TaskSource<Handle<Object>> source;
  // Holds the component by handle, not by reference, so that it can be tested when the callback
  // runs, which may be after the component has gone.
  const auto success = [=, resources = Handle<NkPlatform::ResourceComponent>(&resourceComponent)](
                           const std::string&, const Handle<Object>& asset, float, const std::any&) {
    // The check comes in as a function pointer because this function is not a template and knows
    // the wanted type only as a type_index.
    if (isOfType(asset)) return source.SetResult(asset);
    const Object* other = asset.Get();
    // Taken before the unload, while the object can still be inspected. A null asset gives an
    // empty type name.
    const std::string otherType = other ? NkBase::TypeName(typeid(*other)) : "";
    // The caller receives only an error and no handle to give back, so a loaded asset of the wrong
    // type is returned here.
    if (other && resources) resources->UnloadAsset(asset);
    return source.SetError(FrameworkError(NkBase::Format(
        "Load asset failure load type is {0} but asset type is {1}.", NkBase::TypeName(type), otherType)));
  };
  const auto failure = [source](const std::string&, LoadResourceStatus, const std::string& message,
                                const std::any&) { source.SetError(FrameworkError(message)); };
  // Of any type: the success callback refuses one that is not of this type, with its own message.
  resourceComponent.LoadAssetAsync(assetName, typeid(Object), {success, failure});
  // The component calls neither callback for an empty name.
  if (assetName.empty()) source.SetError(FrameworkError("Asset name is invalid."));
  return source.GetTask();
}

Task<std::shared_ptr<WebResult>> AwaitableExtensions::AddWebRequestAsync(
    WebRequestComponent& webRequestComponent, std::string webRequestUri,
    const std::optional<WebForm>& wwwForm, std::any userdata) {
  TipsSubscribeEvent();
  // Both overloads share s_WebSerialIDs, so a pending post also delays the release of results from
  // form requests.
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
  // Downloads have their own id set and result list, so pending web requests do not delay the
  // release of their results.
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
  const Handle<NetworkChannel> channel = networkComponent.CurrentChannel();
  // An empty handle and an unconnected channel both give 0, the value tested below. It is read
  // before sending, so the entry names the connection that was current at that moment.
  const std::uint64_t connectionId = channel ? channel->ConnectionId() : 0;
  // The component or channel refuses what it cannot send, and reports it.
  networkComponent.Send(std::move(packet));
  // Returns a task that has already faulted and leaves the tables untouched, since no reply or
  // connection end would ever remove an entry.
  if (connectionId == 0) {
    const NkBase::TaskSource<std::shared_ptr<Message>> refused;
    refused.SetError(NetworkError(
        NetworkErrorCode::SendError,
        channel ? NkBase::Format("Network channel '{0}' is not connected, so command {1} was not sent.",
                                 channel->Name(), cmdId)
                : NkBase::Format("There is no current network channel to send command {0} on.", cmdId)));
    return refused.GetTask();
  }
  // Entered after sending, which works because replies are handled later, from the event
  // component's update on this same thread.
  s_NetMessageTypes[uniId] = &replyType;
  s_NetMessageConnections.emplace(uniId, SentRequest{connectionId, channel->Name(), cmdId});
  return s_NetMessageTcs.Add(uniId);
}

}  // namespace FrameworkExtensions::Await
