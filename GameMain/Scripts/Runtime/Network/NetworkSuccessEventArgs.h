#pragma once

#include <cstdint>
#include <memory>

#include "GameMain/Scripts/Runtime/Network/SCNetPacket.h"
#include "host/engine/Handle.h"
#include "host/framework/GameEventArgs.h"

namespace NkHost {
class NetworkChannel;
}  // namespace NkHost

namespace NkGame {

/// Announces a packet that came in on a network channel, and the connection that it came on.
class NetworkSuccessEventArgs final : public NkHost::GameEvent<NetworkSuccessEventArgs> {
 public:
  /// The event keeps the packet until it is released. `connectionId` is the channel's ConnectionId of the
  /// connection that the packet came on.
  static std::shared_ptr<NetworkSuccessEventArgs> Create(std::shared_ptr<SCNetPacket> packet,
                                                         NkHost::Handle<NkHost::NetworkChannel> channel,
                                                         std::uint64_t connectionId);

  std::int32_t CmdId() const { return m_CmdId; }
  std::int32_t UniId() const { return m_UniId; }
  const std::shared_ptr<SCNetPacket>& Packet() const { return m_Packet; }
  const NkHost::Handle<NkHost::NetworkChannel>& Channel() const { return m_Channel; }
  /// Tells this connection from the channel's earlier and later ones, and from those of other channels.
  std::uint64_t ConnectionId() const { return m_ConnectionId; }

  void Clear() override;

 private:
  std::int32_t m_CmdId = 0;
  std::int32_t m_UniId = 0;
  std::shared_ptr<SCNetPacket> m_Packet;
  NkHost::Handle<NkHost::NetworkChannel> m_Channel;
  std::uint64_t m_ConnectionId = 0;
};

}  // namespace NkGame
