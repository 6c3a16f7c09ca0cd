#include "host/framework/network/TcpConnection.h"

#include <array>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace NkHost {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// A failure is thrown out of the handler that meets it, which stops the loop and so ends the connection.
///
/// Its thread owns it with the connection. A name look-up cannot be cut short, so a connection that is
/// abandoned leaves the thread to end on its own; it calls back no more from then on.
class TcpConnection::Socket : public std::enable_shared_from_this<Socket> {
 public:
  Socket(BufferSizes bufferSizes, Callbacks callbacks)
      : m_BufferSizes(bufferSizes), m_Callbacks(std::move(callbacks)) {}

  void Start(std::string host, std::uint16_t port) {
    std::thread(&Socket::Run, shared_from_this(), std::move(host), port).detach();
  }

  /// Waits only for a callback that is running.
  void Abandon() {
    {
      const std::lock_guard lock(m_CallbackMutex);
      m_Abandoned = true;
      m_Callbacks = {};
    }
    m_Loop.stop();
  }

  void Send(NkBase::Bytes bytes) {
    asio::post(m_Loop, [this, bytes = std::move(bytes)] {
      m_Unsent.insert(m_Unsent.end(), bytes.begin(), bytes.end());
      Write();
    });
  }

 private:
  using Endpoints = tcp::resolver::results_type;

  static constexpr std::size_t READ_SIZE = 64 << 10;

  template <class... Args>
  void Call(NkBase::Action<Args...> Callbacks::*callback, const std::type_identity_t<Args>&... args) {
    const std::lock_guard lock(m_CallbackMutex);
    if (!m_Abandoned) (m_Callbacks.*callback)(args...);
  }

  void Run(const std::string& host, std::uint16_t port) {
    std::optional<NetworkError> failure;
    try {
      ErrorCode error;
      const Endpoints endpoints =
          tcp::resolver(m_Loop).resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
      Connect(endpoints.begin(), error);
      m_Loop.run();
      if (!m_ClosedByPeer) return;
    } catch (const NetworkError& error) {
      failure = error;
    } catch (...) {
      failure.emplace(NetworkErrorCode::Unknown, NkBase::Describe(std::current_exception()));
    }
    ErrorCode ignored;
    m_Socket.close(ignored);
    Call(&Callbacks::ended, failure);
  }

  /// Tries the addresses in turn. The socket is opened by hand, as the buffer sizes count only when they are
  /// set before connecting.
  void Connect(Endpoints::const_iterator endpoint, ErrorCode error) {
    if (endpoint == Endpoints::const_iterator()) {
      throw NetworkError(NetworkErrorCode::ConnectError, error.message());
    }
    m_Socket.close(error);
    if (m_Socket.open(endpoint->endpoint().protocol(), error)) return Connect(std::next(endpoint), error);
    if (m_BufferSizes.receive > 0) {
      m_Socket.set_option(tcp::socket::receive_buffer_size(m_BufferSizes.receive));
    }
    if (m_BufferSizes.send > 0) m_Socket.set_option(tcp::socket::send_buffer_size(m_BufferSizes.send));
    m_Socket.set_option(tcp::no_delay(true));
    m_Socket.async_connect(*endpoint, [this, endpoint](ErrorCode result) {
      if (result) return Connect(std::next(endpoint), result);
      m_Connected = true;
      Call(&Callbacks::connected);
      Read();
      Write();
    });
  }

  void Read() {
    m_Socket.async_read_some(asio::buffer(m_Received), [this](ErrorCode error, std::size_t size) {
      if (error == asio::error::eof) {
        m_ClosedByPeer = true;
        return m_Loop.stop();
      }
      if (error) throw NetworkError(NetworkErrorCode::ReceiveError, error.message());
      Call(&Callbacks::received, NkBase::ByteView(m_Received).first(size));
      Read();
    });
  }

  void Write() {
    if (!m_Connected || !m_Writing.empty() || m_Unsent.empty()) return;
    m_Writing.swap(m_Unsent);
    asio::async_write(m_Socket, asio::buffer(m_Writing), [this](ErrorCode error, std::size_t) {
      if (error) throw NetworkError(NetworkErrorCode::SendError, error.message());
      m_Writing.clear();
      Write();
    });
  }

  BufferSizes m_BufferSizes;
  std::mutex m_CallbackMutex;
  Callbacks m_Callbacks;
  bool m_Abandoned = false;
  std::array<std::uint8_t, READ_SIZE> m_Received;
  NkBase::Bytes m_Writing, m_Unsent;
  bool m_Connected = false, m_ClosedByPeer = false;
  asio::io_context m_Loop;
  tcp::socket m_Socket{m_Loop};
};

TcpConnection::TcpConnection(std::string host, std::uint16_t port, BufferSizes bufferSizes,
                             Callbacks callbacks)
    : m_Socket(std::make_shared<Socket>(bufferSizes, std::move(callbacks))) {
  m_Socket->Start(std::move(host), port);
}

TcpConnection::~TcpConnection() { m_Socket->Abandon(); }

void TcpConnection::Send(NkBase::Bytes bytes) { m_Socket->Send(std::move(bytes)); }

}  // namespace NkHost
