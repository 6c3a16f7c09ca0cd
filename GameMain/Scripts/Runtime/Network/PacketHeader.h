/*
 * Carries the three numbers of a frame's header from the reading of the header to the reading of
 * the body.
 */
#pragma once

#include <cstdint>

#include "host/framework/network/Packet.h"

namespace NkGame {

/// The header of a frame, as it was read.
class PacketHeader final : public NkHost::IPacketHeader {
 public:
  std::int32_t UniId() const { return m_UniId; }
  void SetUniId(std::int32_t uniId) { m_UniId = uniId; }

  std::int32_t CmdId() const { return m_CmdId; }
  void SetCmdId(std::int32_t cmdId) { m_CmdId = cmdId; }

  std::int32_t PacketLength() const override { return m_PacketLength; }
  void SetPacketLength(std::int32_t length) { m_PacketLength = length; }

  // Only the command id counts: 1 is valid, 0 and -1 are not, whatever the other two fields hold.
  // A cleared header is therefore invalid.
  bool IsValid() const { return m_CmdId > 0; }

  void Clear() override { m_UniId = m_CmdId = m_PacketLength = 0; }

 private:
  std::int32_t m_UniId = 0;
  std::int32_t m_CmdId = 0;
  std::int32_t m_PacketLength = 0;
};

}  // namespace NkGame
