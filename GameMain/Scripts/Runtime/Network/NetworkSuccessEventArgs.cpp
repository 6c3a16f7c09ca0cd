#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"

#include "foundation/Errors.h"

namespace NkGame {

std::shared_ptr<NetworkSuccessEventArgs> NetworkSuccessEventArgs::Create(
    std::shared_ptr<SCNetPacket> packet) {
  if (!packet) throw NkBase::NullReferenceError("There is no packet to announce.");
  auto event = NkHost::ReferencePool::Acquire<NetworkSuccessEventArgs>();
  event->m_CmdId = packet->CmdId();
  event->m_UniId = packet->UniId();
  event->m_Packet = std::move(packet);
  return event;
}

void NetworkSuccessEventArgs::Clear() {
  m_CmdId = m_UniId = 0;
  m_Packet.reset();
}

}  // namespace NkGame
