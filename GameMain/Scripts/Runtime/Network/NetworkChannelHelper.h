#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <typeindex>

#include "GameMain/Scripts/Runtime/Network/PacketHandlerBase.h"
#include "host/framework/network/NetworkChannel.h"

namespace NkGame {

/// The framing of the game-server channel. Each channel gets a helper of its own.
///
/// A frame is three slots and the body: the body's length, the unique id and the command id. Each is a
/// big-endian 32-bit integer at the start of its slot; the launcher settings say how wide the slots are.
class NetworkChannelHelper : public NkHost::INetworkChannelHelper, public NkHost::IReference {
 public:
  /// 0 before Initialize.
  std::size_t PacketHeaderLength() const override;

  /// Throws FrameworkError when the settings make a slot too narrow for its value.
  void Initialize(NkHost::NetworkChannel& channel) override;
  void Shutdown() override;
  void PrepareForConnecting() override;
  /// Sends nothing: the game logic sends its heartbeats as ordinary requests.
  bool SendHeartBeat() override { return true; }

  /// Takes requests only. An absent body is written as an empty one.
  bool Serialize(const std::shared_ptr<NkHost::Packet>& packet, NkBase::Bytes& destination) override;
  std::shared_ptr<NkHost::IPacketHeader> DeserializePacketHeader(NkBase::ByteView source,
                                                                 std::any& customErrorData) override;
  /// Also fires a NetworkSuccessEventArgs with a copy of the packet and the connection it came on. After a
  /// header whose command id is below 1 the packet has neither the body nor the header's ids.
  std::shared_ptr<NkHost::Packet> DeserializePacket(std::shared_ptr<NkHost::IPacketHeader> header,
                                                    NkBase::ByteView source,
                                                    std::any& customErrorData) override;

  void Clear() override;

  std::optional<std::type_index> GetServerToClientPacketType(std::int32_t id) const;

 protected:
  /// Of two packet classes with one id, the first counts.
  template <std::derived_from<SCNetPacket> T>
  void Register() {
    RegisterPacketType(T().Id(), typeid(T));
  }

  template <std::derived_from<PacketHandlerBase> T>
  void Register() {
    _netChannel->RegisterHandler(std::make_unique<T>());
  }

 private:
  void RegisterPacketType(std::int32_t id, std::type_index type);

  int UniIdOffset() const { return _netPacketLength; }
  int CmdIdOffset() const { return _netPacketLength + _netOrderLength; }
  bool Serves(const NkHost::Handle<NkHost::NetworkChannel>& channel) const;

  void OnNetConnected(const NkHost::NetworkConnectedEventArgs& event) const;
  void OnNetClosed(const NkHost::NetworkClosedEventArgs& event) const;
  void OnNetMissHeartBeat(const NkHost::NetworkMissHeartBeatEventArgs& event) const;
  void OnNetError(const NkHost::NetworkErrorEventArgs& event) const;

  std::map<std::int32_t, std::type_index> _s2cPacketTypes;
  NkHost::Handle<NkHost::NetworkChannel> _netChannel;
  NkHost::Handle<NkHost::EventComponent> _events;  // the receive thread may not read GameModule
  int _netPacketLength = 0;
  int _netCmdIdLength = 0;
  int _netOrderLength = 0;
};

}  // namespace NkGame
