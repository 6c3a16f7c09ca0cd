#pragma once

#include <memory>

#include "GameMain/Scripts/Runtime/Network/SCNetPacket.h"
#include "host/framework/GameEventArgs.h"

namespace NkGame {

/// Announces a packet from the game server.
class NetworkSuccessEventArgs final : public NkHost::GameEvent<NetworkSuccessEventArgs> {
 public:
  /// The event keeps the packet until it is released.
  static std::shared_ptr<NetworkSuccessEventArgs> Create(std::shared_ptr<SCNetPacket> packet);

  std::int32_t CmdId() const { return m_CmdId; }
  std::int32_t UniId() const { return m_UniId; }
  const std::shared_ptr<SCNetPacket>& Packet() const { return m_Packet; }

  void Clear() override;

 private:
  std::int32_t m_CmdId = 0;
  std::int32_t m_UniId = 0;
  std::shared_ptr<SCNetPacket> m_Packet;
};

}  // namespace NkGame
