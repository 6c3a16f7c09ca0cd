#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/network/NetworkChannel.h"

namespace NkHost {

/// Keeps the network channels and updates them every frame.
class NetworkComponent final : public FrameworkComponent {
 public:
  static constexpr std::size_t DEFAULT_MAX_PACKET_LENGTH = 64 << 20;

  /// A header that announces a body of more bytes than this ends its connection.
  explicit NetworkComponent(std::size_t maxPacketLength = DEFAULT_MAX_PACKET_LENGTH)
      : m_MaxPacketLength(maxPacketLength) {}

  /// The new channel becomes the current one when there is none; Object::Destroy shuts it down. A name that
  /// is taken is a FrameworkError. When the helper's Initialize throws, no channel is made.
  Handle<NetworkChannel> CreateNetworkChannel(std::string name,
                                              std::shared_ptr<INetworkChannelHelper> helper);
  /// Empty when there is none of that name.
  Handle<NetworkChannel> GetNetworkChannel(std::string_view name) const;

  Handle<NetworkChannel> CurrentChannel() const { return m_CurrentChannel; }

  /// Sends on the current channel. Without one it logs an error and releases the packet.
  void Send(std::shared_ptr<Packet> packet);

 private:
  void OnUpdate() override;
  void OnQuit() override;
  void OnDestroy() override;

  std::size_t m_MaxPacketLength;
  std::vector<Handle<NetworkChannel>> m_Channels;
  Handle<NetworkChannel> m_CurrentChannel;
};

}  // namespace NkHost
