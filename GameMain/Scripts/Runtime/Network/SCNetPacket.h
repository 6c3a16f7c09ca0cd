#pragma once

#include <memory>

#include "GameMain/Scripts/Runtime/Network/PacketBase.h"
#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"

namespace NkGame {

/// A packet from the game server.
class SCNetPacket : public PacketBase {
 public:
  NkGame::PacketType PacketType() const override { return NkGame::PacketType::S2C; }

  /// The body as a new message of the same class as `msgType`. An absent body is logged and throws
  /// std::invalid_argument; a malformed one is a FormatError.
  std::unique_ptr<ProtobufUtils::Message> Deserialize(const ProtobufUtils::Message& msgType) const;

  template <class T>
  T Deserialize() const {
    return ProtobufUtils::Deserialize<T>(RequireBody());
  }

  /// Takes the other's ids and a copy of its body.
  void Copy(const SCNetPacket& packet);

 private:
  NkBase::ByteView RequireBody() const;
};

}  // namespace NkGame
