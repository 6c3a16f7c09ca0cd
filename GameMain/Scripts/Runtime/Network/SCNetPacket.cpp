/*
 * Parses the body of a server packet on demand, and copies one packet into another.
 */
#include "GameMain/Scripts/Runtime/Network/SCNetPacket.h"

#include <stdexcept>

#include <google/protobuf/message.h>

#include "host/framework/Log.h"

namespace NkGame {

std::unique_ptr<ProtobufUtils::Message> SCNetPacket::Deserialize(
    const ProtobufUtils::Message& msgType) const {
  return ProtobufUtils::Deserialize(msgType, RequireBody());
}

void SCNetPacket::Copy(const SCNetPacket& packet) {
  SetCmdId(packet.CmdId());
  SetUniId(packet.UniId());
  // The setter takes its argument by value, so the body is copied here and the two packets share
  // no bytes.
  SetProtoBody(packet.ProtoBody());
}

NkBase::ByteView SCNetPacket::RequireBody() const {
  // An empty body passes, as it is a valid message; only an absent one fails.
  if (ProtoBody()) return *ProtoBody();
  NkHost::Log::Fatal("ProtoBody is invalid");
  throw std::invalid_argument("There are no bytes to parse.");
}

}  // namespace NkGame
