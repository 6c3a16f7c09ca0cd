#pragma once

#include "GameMain/Scripts/Runtime/Network/PacketHandlerBase.h"

namespace NkGame {

/// Keeps heartbeat replies from the channel's default handler. That they arrive is all that matters.
class SCHeartBeatHandler final : public PacketHandlerBase {
 public:
  using PacketHandlerBase::Handle;

  std::int32_t Id() const override { return 1000; }
  void Handle(NkHost::NetworkChannel&, const SCNetPacket&) override {}
};

}  // namespace NkGame
