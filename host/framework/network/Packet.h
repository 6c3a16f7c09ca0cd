#pragma once

#include <cstdint>

#include "host/framework/ReferencePool.h"

namespace NkHost {

/// What a network channel sends and receives.
class Packet : public IReference {
 public:
  /// Chooses the handlers of a received packet.
  virtual std::int32_t Id() const = 0;
};

/// What comes before a packet's body in a frame.
class IPacketHeader : public IReference {
 public:
  /// How many bytes of body follow. A value below 1 means none.
  virtual std::int32_t PacketLength() const = 0;
};

class NetworkChannel;

/// Handles the received packets of one id, on the main thread.
class IPacketHandler {
 public:
  virtual ~IPacketHandler() = default;

  virtual std::int32_t Id() const = 0;
  /// The packet goes back to the pool once its handlers have run.
  virtual void Handle(NetworkChannel& sender, const Packet& packet) = 0;
};

}  // namespace NkHost
