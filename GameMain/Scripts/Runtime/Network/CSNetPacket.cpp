/*
 * Builds an outgoing request by serialising the message and filling a pooled packet with the body,
 * the command id and a fresh unique id.
 */
#include "GameMain/Scripts/Runtime/Network/CSNetPacket.h"

#include <stdexcept>

#include "GameMain/Scripts/Runtime/Network/PacketUniRecorder.h"
#include "host/framework/Log.h"

namespace NkGame {

std::shared_ptr<CSNetPacket> CSNetPacket::Create(std::int32_t cmdId, const ProtobufUtils::Message* message) {
  NkHost::Log::Assert(message != nullptr, "Msg is invalid");
  NkHost::Log::Assert(cmdId > 0, "CmdId is invalid");
  if (!message) throw std::invalid_argument("There is no message to serialise.");
  // Serialising comes before Acquire and LastUniId, so a failure here takes no packet from the
  // pool and uses up no id.
  NkBase::Bytes body = ProtobufUtils::Serialize(*message);

  auto packet = NkHost::ReferencePool::Acquire<CSNetPacket>();
  packet->SetProtoBody(std::move(body));
  packet->SetCmdId(cmdId);
  packet->SetUniId(PacketUniRecorder::LastUniId());
  return packet;
}

}  // namespace NkGame
