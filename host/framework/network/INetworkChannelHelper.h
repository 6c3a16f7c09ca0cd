#pragma once

#include <any>
#include <cstddef>
#include <memory>

#include "foundation/Bytes.h"
#include "host/framework/network/Packet.h"

namespace NkHost {

/// The framing of one network channel. The two readers run on the channel's receive thread, and everything
/// else on the main thread. No reader is running when Shutdown is called.
class INetworkChannelHelper {
 public:
  virtual ~INetworkChannelHelper() = default;

  /// Above 0, and the same from Initialize on.
  virtual std::size_t PacketHeaderLength() const = 0;

  virtual void Initialize(NetworkChannel& channel) = 0;
  virtual void Shutdown() = 0;
  virtual void PrepareForConnecting() = 0;

  /// Called each time the heartbeat interval is over. Says whether a heartbeat counts as sent.
  virtual bool SendHeartBeat() = 0;

  /// Appends the packet's frame and releases the packet, or answers false and does neither.
  virtual bool Serialize(const std::shared_ptr<Packet>& packet, NkBase::Bytes& destination) = 0;

  /// No header means that the bytes are not one, which ends the connection. A value left in
  /// `customErrorData` is announced by a NetworkCustomErrorEventArgs.
  virtual std::shared_ptr<IPacketHeader> DeserializePacketHeader(NkBase::ByteView source,
                                                                 std::any& customErrorData) = 0;
  /// Takes the header over. No packet means that the frame is skipped.
  virtual std::shared_ptr<Packet> DeserializePacket(std::shared_ptr<IPacketHeader> header,
                                                    NkBase::ByteView source, std::any& customErrorData) = 0;
};

}  // namespace NkHost
