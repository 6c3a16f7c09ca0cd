#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "foundation/Delegate.h"
#include "host/framework/network/NetworkError.h"

namespace NkHost {

/// One outgoing TCP connection, from connecting to its end, on a thread of its own.
class TcpConnection {
 public:
  /// In bytes. 0 leaves the system's own.
  struct BufferSizes {
    int receive = 0, send = 0;
  };

  /// All are called on the connection's thread.
  struct Callbacks {
    NkBase::Action<> connected;
    /// A NetworkError that it throws ends the connection.
    NkBase::Action<NkBase::ByteView> received;
    /// The last call. There is no error when the peer has closed in good order.
    NkBase::Action<std::optional<NetworkError>> ended;
  };

  TcpConnection(std::string host, std::uint16_t port, BufferSizes bufferSizes, Callbacks callbacks);
  /// Drops what is unsent and calls nothing more. Waits for a running callback, but never for the network:
  /// a name look-up or connect under way is left to end on the connection's thread.
  ~TcpConnection();

  /// Never blocks. What is sent while connecting goes out once connected.
  void Send(NkBase::Bytes bytes);

 private:
  class Socket;

  std::shared_ptr<Socket> m_Socket;
};

}  // namespace NkHost
