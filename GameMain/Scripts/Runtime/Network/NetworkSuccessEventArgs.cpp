/*
 * Fills a pooled event from a received packet and empties it again in Clear.
 */
#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"

#include "foundation/Errors.h"

namespace NkGame {

std::shared_ptr<NetworkSuccessEventArgs> NetworkSuccessEventArgs::Create(
    std::shared_ptr<SCNetPacket> packet, NkHost::Handle<NkHost::NetworkChannel> channel,
    std::uint64_t connectionId) {
  if (!packet) throw NkBase::NullReferenceError("There is no packet to announce.");
  auto event = NkHost::ReferencePool::Acquire<NetworkSuccessEventArgs>();
  // The ids are read before the packet is moved into the event, since the local pointer is null
  // after that.
  event->m_CmdId = packet->CmdId();
  event->m_UniId = packet->UniId();
  event->m_Packet = std::move(packet);
  event->m_Channel = std::move(channel);
  event->m_ConnectionId = connectionId;
  return event;
}

void NetworkSuccessEventArgs::Clear() {
  m_CmdId = m_UniId = 0;
  // Lets go of the packet, which the event would otherwise keep alive.
  m_Packet.reset();
  m_Channel = nullptr;
  m_ConnectionId = 0;
}

}  // namespace NkGame
