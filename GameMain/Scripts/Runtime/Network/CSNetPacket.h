#pragma once

#include <memory>

#include "GameMain/Scripts/Runtime/Network/PacketBase.h"
#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"

namespace NkGame {

/// A request to the game server.
class CSNetPacket : public PacketBase {
 public:
  /// A pooled packet with the next unique id. A command id below 1 is logged, and used. No message is logged
  /// too, and throws std::invalid_argument before an id is spent.
  static std::shared_ptr<CSNetPacket> Create(std::int32_t cmdId, const ProtobufUtils::Message* message);

  NkGame::PacketType PacketType() const override { return NkGame::PacketType::C2S; }
};

}  // namespace NkGame
