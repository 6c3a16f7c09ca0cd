#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/engine/FrameClock.h"
#include "host/engine/Object.h"
#include "host/framework/network/FrameReader.h"
#include "host/framework/network/NetworkEvents.h"
#include "host/framework/network/TcpConnection.h"

namespace NkHost {

class EventComponent;

/// Packets over TCP, framed by a helper. NetworkComponent makes and updates it. It is used on the main
/// thread, where its handlers run too; they may close, reconnect or destroy it. What befalls it is announced
/// by the events of NetworkEvents.h.
class NetworkChannel final : public Object {
 public:
  /// In the engine's active time: a connect that has had no answer by then ends in a ConnectError.
  static constexpr std::chrono::seconds CONNECT_TIMEOUT{15};

  NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper,
                 std::size_t maxPacketLength);

  /// Closes the connection there is, and begins another without waiting for it.
  void Connect(std::string host, std::uint16_t port);
  /// Drops the packets that are not yet sent or handled. Never waits for the network.
  void Close();
  bool Connected() const { return m_Connected; }
  /// Names the connection that is being made or is open, and is 0 when there is none. No two connections
  /// of a process have the same. It is set before the connection's thread starts and cleared once that
  /// thread calls back no more, so the helper's readers may read it too.
  std::uint64_t ConnectionId() const { return m_ConnectionId; }

  /// Queues the packet for the next update, also while connecting. On a closed channel it is a SendError.
  void Send(std::shared_ptr<Packet> packet);

  /// The handlers of one id run in the order they were registered. What one lets escape is logged.
  void RegisterHandler(std::unique_ptr<IPacketHandler> handler);
  /// For the packets whose id has no handler.
  void SetDefaultHandler(NkBase::Action<NetworkChannel&, const Packet&> handler);

  /// In seconds of unscaled time. There are no heartbeats unless it is above 0.
  void SetHeartBeatInterval(float seconds) { m_HeartBeatInterval = seconds; }

  /// In bytes, for the sockets of the connections to come.
  int ReceiveBufferSize() const { return m_BufferSizes.receive; }
  void SetReceiveBufferSize(int bytes) { m_BufferSizes.receive = bytes; }
  void SetSendBufferSize(int bytes) { m_BufferSizes.send = bytes; }

 private:
  friend class NetworkComponent;

  /// What the connection's thread has left for the main thread.
  struct Inbox {
    std::vector<std::shared_ptr<Packet>> packets;
    bool ended = false;
    std::optional<NetworkError> error;
  };

  void Initialize();
  void Update(float elapsed);
  void Teardown() override;

  void SendQueued();
  void HandleReceived();
  void HandlePacket(const Packet& packet);
  void Beat(float elapsed);
  void AwaitConnect();

  // On the connection's thread.
  void OnConnected();
  void OnPacket(const std::shared_ptr<Packet>& packet);
  void OnCustomError(const std::any& data);
  void OnEnded(const std::optional<NetworkError>& error);

  Inbox TakeInbox();
  void Report(const NetworkError& error);
  template <class E>
  void Fire(std::shared_ptr<E> event);

  std::shared_ptr<INetworkChannelHelper> m_Helper;
  std::size_t m_MaxPacketLength;
  Handle<EventComponent> m_Events;
  bool m_Initialized = false;
  TcpConnection::BufferSizes m_BufferSizes;

  std::map<std::int32_t, std::vector<std::unique_ptr<IPacketHandler>>> m_Handlers;
  NkBase::Action<NetworkChannel&, const Packet&> m_DefaultHandler;
  std::deque<std::shared_ptr<Packet>> m_ToSend;

  Duration m_ConnectBegan{};  // in active time
  float m_HeartBeatInterval = 30;
  float m_SinceHeartBeat = 0;
  int m_UnansweredHeartBeats = 0;

  std::mutex m_InboxMutex;
  Inbox m_Inbox;
  std::atomic<bool> m_Connected = false;
  std::uint64_t m_CloseCount = 0;  // tells a loop that a callback has closed the connection under it
  std::uint64_t m_ConnectionId = 0;
  std::optional<FrameReader> m_Reader;
  std::optional<TcpConnection> m_Connection;
};

}  // namespace NkHost
