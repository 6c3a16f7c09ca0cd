#pragma once

#include "GameMain/Scripts/Runtime/Network/SCNetPacket.h"

namespace NkGame {

/// Handles the game server's packets of one command id.
class PacketHandlerBase : public NkHost::IPacketHandler {
 public:
  virtual void Handle(NkHost::NetworkChannel& sender, const SCNetPacket& packet) = 0;

  /// Ignores a packet that is not from the server.
  void Handle(NkHost::NetworkChannel& sender, const NkHost::Packet& packet) final {
    const auto* received = dynamic_cast<const SCNetPacket*>(&packet);
    if (received && received->PacketType() == PacketType::S2C) Handle(sender, *received);
  }
};

}  // namespace NkGame
