#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Bytes.h"
#include "host/framework/network/Packet.h"

namespace NkGame {

enum class PacketType : std::int32_t { UNDEFINED, C2S, S2C };

/// A packet of the game-server connection.
class PacketBase : public NkHost::Packet {
 public:
  /// The message in Protocol Buffers form. An empty body is a message whose fields all have their defaults.
  const std::optional<NkBase::Bytes>& ProtoBody() const { return m_ProtoBody; }
  void SetProtoBody(std::optional<NkBase::Bytes> body) { m_ProtoBody = std::move(body); }

  std::int32_t CmdId() const { return m_CmdId; }
  void SetCmdId(std::int32_t cmdId) { m_CmdId = cmdId; }

  /// A reply carries that of its request.
  std::int32_t UniId() const { return m_UniId; }
  void SetUniId(std::int32_t uniId) { m_UniId = uniId; }

  virtual NkGame::PacketType PacketType() const = 0;

  std::int32_t Id() const override { return m_CmdId; }
  /// Both ids become -1. The body is wiped before it is dropped.
  void Clear() override;

 private:
  std::optional<NkBase::Bytes> m_ProtoBody;
  std::int32_t m_CmdId = 0;
  std::int32_t m_UniId = 0;
};

}  // namespace NkGame
