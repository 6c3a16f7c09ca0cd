#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/Bytes.h"

namespace NkTest {

/// The far end of a loopback TCP connection, which sends and reads exactly what the test says. Its calls
/// block, and throw when nothing happens for a minute.
class ScriptedPeer {
 public:
  ScriptedPeer() {
    socklen_t size = sizeof m_Address;
    auto* generic = reinterpret_cast<sockaddr*>(&m_Address);
    Require(bind(m_Listener, generic, size) == 0 && listen(m_Listener, BACKLOG) == 0 &&
            getsockname(m_Listener, generic, &size) == 0);
    m_Port = ntohs(m_Address.sin_port);
  }
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;
  ~ScriptedPeer() {
    HangUp();
    for (const int queued : m_Queued) close(queued);
    close(m_Listener);
  }

  /// Fills the queue of connections waiting to be accepted, so that the system drops the next connect's
  /// first packet and the connect has no answer.
  void FillAcceptQueue() {
    while (std::ssize(m_Queued) <= BACKLOG) {
      m_Queued.push_back(socket(AF_INET, SOCK_STREAM, 0));
      Require(connect(m_Queued.back(), reinterpret_cast<const sockaddr*>(&m_Address), sizeof m_Address) == 0);
    }
  }

  std::uint16_t Port() const { return m_Port; }

  /// Takes the next connection in place of the one it has.
  void Accept() {
    HangUp();
    WaitFor(m_Listener);
    m_Socket = accept(m_Listener, nullptr, nullptr);
    const int on = 1;
    Require(setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0);
  }

  void Write(NkBase::ByteView bytes) const {
    Require(send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes));
  }

  /// Fewer than `count` when the other end closes first.
  NkBase::Bytes Read(std::size_t count) const {
    NkBase::Bytes bytes(count);
    for (std::size_t filled = 0; filled < bytes.size();) {
      WaitFor(m_Socket);
      const ssize_t got = recv(m_Socket, bytes.data() + filled, count - filled, 0);
      if (got <= 0) bytes.resize(filled);
      if (got > 0) filled += static_cast<std::size_t>(got);
    }
    return bytes;
  }

  void HangUp() {
    if (m_Socket >= 0) close(std::exchange(m_Socket, -1));
  }

 private:
  static void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The scripted peer's socket failed or timed out.");
  }

  static void WaitFor(int descriptor) {
    pollfd readable{.fd = descriptor, .events = POLLIN};
    Require(poll(&readable, 1, 60'000) == 1);
  }

  static constexpr int BACKLOG = 4;

  sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
  int m_Socket = -1;
  std::vector<int> m_Queued;
  std::uint16_t m_Port = 0;
};

}  // namespace NkTest
