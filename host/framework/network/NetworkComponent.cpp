/*
 * Creates network channels, finds them by name and updates them once a frame, while the channels
 * do the networking themselves. The channels are kept as handles that turn empty when a channel is
 * destroyed elsewhere, so a handle is tested before it is followed. A destroyed channel thereby
 * frees its name, and if it was the current one, the next channel made takes its place.
 */
#include "host/framework/network/NetworkComponent.h"

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/framework/Log.h"

namespace NkHost {

Handle<NetworkChannel> NetworkComponent::CreateNetworkChannel(std::string name,
                                                              std::shared_ptr<INetworkChannelHelper> helper) {
  if (!helper) throw NkBase::NullReferenceError("A network channel needs a helper.");
  if (GetNetworkChannel(name)) {
    throw FrameworkError(NkBase::Format("There is a network channel '{0}' already.", name));
  }

  const auto channel = Create<NetworkChannel>(std::move(name), std::move(helper), m_MaxPacketLength);
  try {
    // The channel joins the list only after this succeeds, so a failure leaves its name free and
    // the current channel as it was.
    channel->Initialize();
  } catch (...) {
    Destroy(channel);
    throw;
  }
  m_Channels.push_back(channel);
  if (!m_CurrentChannel) m_CurrentChannel = channel;
  return channel;
}

Handle<NetworkChannel> NetworkComponent::GetNetworkChannel(std::string_view name) const {
  for (const Handle<NetworkChannel>& channel : m_Channels) {
    if (channel && channel->Name() == name) return channel;
  }
  return nullptr;
}

void NetworkComponent::Send(std::shared_ptr<Packet> packet) {
  if (m_CurrentChannel) return m_CurrentChannel->Send(std::move(packet));
  Log::Error("There is no current network channel to send on.");
  ReferencePool::Release(std::move(packet));
}

void NetworkComponent::OnUpdate() {
  // Empty handles are swept before the loop, as erasing inside it would shift the indices. A
  // channel that a handler destroys meanwhile stays as an empty handle until the next frame.
  std::erase(m_Channels, nullptr);
  const float elapsed = Engine::Clock().UnscaledDeltaTime();
  // By index, as a handler may make another channel.
  for (std::size_t i = 0; i < m_Channels.size(); ++i) {
    if (NetworkChannel* channel = m_Channels[i].Get()) EngineLog::Guard([&] { channel->Update(elapsed); });
  }
}

// A closed channel calls back no more, so its helper's readers are done while everything they use stands.
void NetworkComponent::OnQuit() {
  for (const Handle<NetworkChannel>& channel : m_Channels) {
    if (channel) channel->Close();
  }
}

void NetworkComponent::OnDestroy() {
  for (const Handle<NetworkChannel>& channel : std::exchange(m_Channels, {})) Destroy(channel);
}

}  // namespace NkHost
