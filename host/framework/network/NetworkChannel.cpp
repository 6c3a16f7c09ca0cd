#include "host/framework/network/NetworkChannel.h"

#include "foundation/Format.h"
#include "host/engine/Engine.h"
#include "host/framework/EventComponent.h"

namespace NkHost {
namespace {

std::uint64_t s_LastConnectionId = 0;

}  // namespace

NetworkChannel::NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper,
                               std::size_t maxPacketLength)
    : Object(std::move(name)),
      m_Helper(std::move(helper)),
      m_MaxPacketLength(maxPacketLength),
      m_Events(FrameworkComponent::Find<EventComponent>()) {}

template <class E>
void NetworkChannel::Fire(std::shared_ptr<E> event) {
  event->channel = this;
  if (EventComponent* events = m_Events.Get()) return events->Fire(this, std::move(event));
  ReferencePool::Release(std::move(event));
}

void NetworkChannel::Report(const NetworkError& error) {
  auto event = ReferencePool::Acquire<NetworkErrorEventArgs>();
  event->errorCode = error.code;
  event->errorMessage = error.what();
  Fire(std::move(event));
}

void NetworkChannel::Initialize() {
  m_Helper->Initialize(*this);
  m_Initialized = true;
}

void NetworkChannel::Teardown() {
  Close();
  if (std::exchange(m_Initialized, false)) EngineLog::Guard([&] { m_Helper->Shutdown(); });
}

void NetworkChannel::Connect(std::string host, std::uint16_t port) {
  if (IsBeingDestroyed()) throw NkBase::InvalidOperationError("The network channel has been destroyed.");
  Close();
  m_ConnectBegan = Engine::Clock().ActiveTime();
  m_Helper->PrepareForConnecting();
  m_Reader.emplace(*m_Helper, m_MaxPacketLength, NkBase::Delegate(this, &NetworkChannel::OnPacket),
                   NkBase::Delegate(this, &NetworkChannel::OnCustomError));
  // Before the connection's thread starts, so that the helper's readers see it. A connect that threw has
  // none, as it leaves no connection whose end would fail the requests made on it.
  m_ConnectionId = ++s_LastConnectionId;
  try {
    m_Connection.emplace(std::move(host), port, m_BufferSizes,
                         TcpConnection::Callbacks{.connected = {this, &NetworkChannel::OnConnected},
                                                  .received = {&*m_Reader, &FrameReader::Feed},
                                                  .ended = {this, &NetworkChannel::OnEnded}});
  } catch (...) {
    m_ConnectionId = 0;
    throw;
  }
}

void NetworkChannel::Close() {
  const bool hadConnection = m_Connection.has_value();
  m_Connection.reset();
  m_Reader.reset();
  ++m_CloseCount;
  m_SinceHeartBeat = 0;
  m_UnansweredHeartBeats = 0;
  for (const auto& packet : std::exchange(m_ToSend, {})) ReferencePool::Release(packet);
  for (const auto& packet : TakeInbox().packets) ReferencePool::Release(packet);
  const bool wasConnected = m_Connected.exchange(false);
  if (wasConnected) Fire(ReferencePool::Acquire<NetworkClosedEventArgs>());
  if (!hadConnection) return;
  auto ended = ReferencePool::Acquire<NetworkConnectionEndedEventArgs>();
  ended->connectionId = std::exchange(m_ConnectionId, 0);
  ended->wasConnected = wasConnected;
  Fire(std::move(ended));
}

void NetworkChannel::Send(std::shared_ptr<Packet> packet) {
  if (!packet) throw NkBase::NullReferenceError("There is no packet to send.");
  if (m_Connection) return m_ToSend.push_back(std::move(packet));
  ReferencePool::Release(std::move(packet));
  Report({NetworkErrorCode::SendError, "The channel is not connected."});
}

void NetworkChannel::RegisterHandler(std::unique_ptr<IPacketHandler> handler) {
  if (!handler) throw NkBase::NullReferenceError("There is no handler to register.");
  auto& handlers = m_Handlers[handler->Id()];
  handlers.push_back(std::move(handler));
}

void NetworkChannel::SetDefaultHandler(NkBase::Action<NetworkChannel&, const Packet&> handler) {
  m_DefaultHandler = std::move(handler);
}

void NetworkChannel::Update(float elapsed) {
  HandleReceived();
  if (m_Connected) {
    Beat(elapsed);
  } else if (m_Connection) {
    AwaitConnect();
  }
  SendQueued();
}

void NetworkChannel::SendQueued() {
  const std::uint64_t closeCount = m_CloseCount;
  NkBase::Bytes frames;
  while (!m_ToSend.empty() && m_CloseCount == closeCount) {
    const std::shared_ptr<Packet> packet = std::move(m_ToSend.front());
    m_ToSend.pop_front();
    const std::size_t wholeFrames = frames.size();
    try {
      if (!m_Helper->Serialize(packet, frames)) throw FrameworkError("The helper refused the packet.");
    } catch (const std::exception& error) {
      frames.resize(wholeFrames);
      ReferencePool::Release(packet);
      Report({NetworkErrorCode::SerializeError, error.what()});
    }
  }
  if (!frames.empty() && m_CloseCount == closeCount) m_Connection->Send(std::move(frames));
}

void NetworkChannel::HandleReceived() {
  const std::uint64_t closeCount = m_CloseCount;
  const Inbox inbox = TakeInbox();
  if (!inbox.packets.empty()) m_UnansweredHeartBeats = 0;
  for (const std::shared_ptr<Packet>& packet : inbox.packets) {
    if (m_CloseCount == closeCount) HandlePacket(*packet);
    ReferencePool::Release(packet);
  }
  if (!inbox.ended || m_CloseCount != closeCount) return;
  if (inbox.error) Report(*inbox.error);
  Close();
}

void NetworkChannel::HandlePacket(const Packet& packet) {
  const auto found = m_Handlers.find(packet.Id());
  if (found == m_Handlers.end()) {
    if (m_DefaultHandler) EngineLog::Guard([&] { m_DefaultHandler(*this, packet); });
    return;
  }
  // By index, as a handler may register another.
  for (std::size_t i = 0, count = found->second.size(); i < count; ++i) {
    EngineLog::Guard([&] { found->second[i]->Handle(*this, packet); });
  }
}

void NetworkChannel::Beat(float elapsed) {
  if (m_HeartBeatInterval <= 0) return;
  m_SinceHeartBeat += elapsed;
  if (m_SinceHeartBeat < m_HeartBeatInterval) return;
  m_SinceHeartBeat = 0;
  const int missed = m_UnansweredHeartBeats++;
  if (!m_Helper->SendHeartBeat() || missed == 0) return;
  auto event = ReferencePool::Acquire<NetworkMissHeartBeatEventArgs>();
  event->missCount = missed;
  Fire(std::move(event));
}

void NetworkChannel::AwaitConnect() {
  if (Engine::Clock().ActiveTime() - m_ConnectBegan < CONNECT_TIMEOUT) return;
  Report({NetworkErrorCode::ConnectError,
          NkBase::Format("The connect had no answer in {0} seconds.", CONNECT_TIMEOUT.count())});
  Close();
}

NetworkChannel::Inbox NetworkChannel::TakeInbox() {
  const std::lock_guard lock(m_InboxMutex);
  return std::exchange(m_Inbox, {});
}

// Fired from here so that it comes before any event that the helper's readers fire.
void NetworkChannel::OnConnected() {
  m_Connected = true;
  Fire(ReferencePool::Acquire<NetworkConnectedEventArgs>());
}

void NetworkChannel::OnPacket(const std::shared_ptr<Packet>& packet) {
  const std::lock_guard lock(m_InboxMutex);
  m_Inbox.packets.push_back(packet);
}

void NetworkChannel::OnCustomError(const std::any& data) {
  auto event = ReferencePool::Acquire<NetworkCustomErrorEventArgs>();
  event->customErrorData = data;
  Fire(std::move(event));
}

void NetworkChannel::OnEnded(const std::optional<NetworkError>& error) {
  const std::lock_guard lock(m_InboxMutex);
  m_Inbox.ended = true;
  m_Inbox.error = error;
  if (!error && m_Reader->IsMidFrame()) {
    m_Inbox.error.emplace(NetworkErrorCode::ReceiveError, "The peer closed in the middle of a frame.");
  }
}

}  // namespace NkHost
