#include "host/framework/network/TcpConnection.h"

#include <array>
#include <thread>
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
class TcpConnection::Socket {
 public:
  Socket(std::string host, std::uint16_t port, BufferSizes bufferSizes, Callbacks callbacks)
      : m_BufferSizes(bufferSizes),
        m_Callbacks(std::move(callbacks)),
        m_Thread(&Socket::Run, this, std::move(host), port) {}

  ~Socket() {
    m_Loop.stop();
    m_Thread.join();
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
    m_Callbacks.ended(failure);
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
      m_Callbacks.connected();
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
      m_Callbacks.received(NkBase::ByteView(m_Received).first(size));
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
  Callbacks m_Callbacks;
  std::array<std::uint8_t, READ_SIZE> m_Received;
  NkBase::Bytes m_Writing, m_Unsent;
  bool m_Connected = false, m_ClosedByPeer = false;
  asio::io_context m_Loop;
  tcp::socket m_Socket{m_Loop};
  std::thread m_Thread;  // last, as it uses the rest at once
};

TcpConnection::TcpConnection(std::string host, std::uint16_t port, BufferSizes bufferSizes,
                             Callbacks callbacks)
    : m_Socket(std::make_unique<Socket>(std::move(host), port, bufferSizes, std::move(callbacks))) {}

TcpConnection::~TcpConnection() = default;

void TcpConnection::Send(NkBase::Bytes bytes) { m_Socket->Send(std::move(bytes)); }

}  // namespace NkHost
