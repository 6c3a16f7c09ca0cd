/*
 * Accepts TCP clients on a loopback port and answers their framed protobuf commands, all on the
 * one thread that runs the io_context, so no buffer needs a lock. The bytes that a client sends
 * pile up in m_Requests; every whole frame there adds a reply frame to m_Replies, and the next
 * read starts only when those are written.
 */
#include "sample/services/GameServer.h"

#include <array>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"
#include "foundation/Errors.h"
#include "sample/messages/Game.pb.h"

namespace NkSample {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using NkBase::Bytes;
using NkBase::ByteView;
using NkGame::ByteUtils;
using NkGame::ProtobufUtils;

constexpr int CMD_ID_OFFSET = 8;
constexpr int HEADER_LENGTH = 12;
// 16 MB. A frame that announces more ends the connection before its body is collected.
constexpr int MAX_BODY_LENGTH = 16 << 20;
constexpr int BATTLE_SEED = 20'240'607;

/// Throws FormatError.
Bytes Answer(std::int32_t command, ByteView request) {
  switch (command) {
    case Messages::HEARTBEAT: return ProtobufUtils::Serialize(Messages::Heartbeat());
    case Messages::ECHO_TEXT:
      return ProtobufUtils::Serialize(ProtobufUtils::Deserialize<Messages::Echo>(request));
    case Messages::LOGIN: {
      Messages::LoginReply reply;
      reply.set_greeting("Welcome, " + ProtobufUtils::Deserialize<Messages::LoginRequest>(request).user_id());
      reply.set_battle_seed(BATTLE_SEED);
      return ProtobufUtils::Serialize(reply);
    }
    default: throw NkBase::FormatError("There is no such command.");
  }
}

/// Reads, answers what has come whole, and reads again. Its pending operation keeps it alive.
class Client : public std::enable_shared_from_this<Client> {
 public:
  explicit Client(tcp::socket socket) : m_Socket(std::move(socket)) {
    // Without this argument a failure to set the option would throw out of the constructor.
    ErrorCode ignored;
    m_Socket.set_option(tcp::no_delay(true), ignored);
  }

  void Read() {
    m_Socket.async_read_some(asio::buffer(m_Piece),
                             [self = shared_from_this()](ErrorCode error, std::size_t size) {
                               if (!error) self->Reply(ByteView(self->m_Piece).first(size));
                             });
  }

 private:
  void Reply(ByteView piece) {
    m_Requests.insert(m_Requests.end(), piece.begin(), piece.end());
    m_Replies.clear();
    try {
      AnswerWholeFrames();
    } catch (const NkBase::FormatError&) {
      // No further operation starts, so the handler's pointer is the last one, and the client and
      // its socket go with it. Replies to earlier frames of the same piece are dropped unsent.
      return;
    }
    // With no whole frame yet, this writes nothing, completes without error and so leads to the
    // next read.
    asio::async_write(m_Socket, asio::buffer(m_Replies),
                      [self = shared_from_this()](ErrorCode error, std::size_t) {
                        if (!error) self->Read();
                      });
  }

  void AnswerWholeFrames() {
    ByteView rest = m_Requests;
    while (rest.size() >= HEADER_LENGTH) {
      const int length = ByteUtils::ReadToReverse(rest, 0);
      // Checked before the sum below, which therefore cannot overflow.
      if (length < 0 || length > MAX_BODY_LENGTH) throw NkBase::FormatError("The length is out of range.");
      // An incomplete frame stays for later. Of 30 bytes whose first length is 10, the first frame
      // takes 22, and the other 8 are less than a header.
      if (std::ssize(rest) < HEADER_LENGTH + length) break;
      const ByteView request = ByteUtils::Slice(rest, HEADER_LENGTH, length);
      const Bytes reply = Answer(ByteUtils::ReadToReverse(rest, CMD_ID_OFFSET), request);

      // The reply's header is the request's, but for the length.
      m_Replies.insert(m_Replies.end(), rest.begin(), rest.begin() + HEADER_LENGTH);
      // The copied header is still the end of m_Replies here; once the body is appended, it no
      // longer is.
      ByteUtils::WriteToReverse(std::span(m_Replies).last(HEADER_LENGTH), 0, static_cast<int>(reply.size()));
      m_Replies.insert(m_Replies.end(), reply.begin(), reply.end());
      rest = rest.subspan(HEADER_LENGTH + request.size());
    }
    // The view points into m_Requests, so the buffer may change only now that the loop is done.
    // What is left of it is the unanswered tail.
    m_Requests.erase(m_Requests.begin(), m_Requests.end() - std::ssize(rest));
  }

  tcp::socket m_Socket;
  std::array<std::uint8_t, 64 << 10> m_Piece;
  Bytes m_Requests, m_Replies;
};

}  // namespace

class GameServer::Listener {
 public:
  Listener() {
    // Comes before the thread starts, because run() returns at once when the loop has no work.
    Accept();
    m_Thread = std::thread([this] { m_Loop.run(); });
  }

  ~Listener() {
    // Ends run() even with clients connected. The join must follow before the members that the
    // handlers use are destroyed.
    m_Loop.stop();
    m_Thread.join();
  }

  std::uint16_t Port() const { return m_Port; }

 private:
  void Accept() {
    m_Acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
      if (!error) std::make_shared<Client>(std::move(socket))->Read();
      Accept();
    });
  }

  asio::io_context m_Loop;
  // Port 0 lets the system choose a free one, which the next member reads back; the loop, the
  // acceptor and the port must stay in this order.
  tcp::acceptor m_Acceptor{m_Loop, tcp::endpoint(asio::ip::make_address(HOST), 0)};
  std::uint16_t m_Port = m_Acceptor.local_endpoint().port();
  std::thread m_Thread;
};

GameServer::GameServer() : m_Listener(std::make_unique<Listener>()) {}

// Defined here because the unique_ptr can delete a Listener only where that type is complete.
GameServer::~GameServer() = default;

std::uint16_t GameServer::Port() const { return m_Listener->Port(); }

}  // namespace NkSample
