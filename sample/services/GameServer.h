#pragma once

#include <cstdint>
#include <memory>

namespace NkSample {

/// A game server on a free loopback port, serving from a thread of its own for as long as it lives. It
/// answers the commands of sample/messages/Game.proto, in frames with the default header of 12 bytes, and
/// hangs up on a client that sends anything else.
class GameServer {
 public:
  static constexpr const char* HOST = "127.0.0.1";

  GameServer();
  ~GameServer();

  std::uint16_t Port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> m_Listener;
};

}  // namespace NkSample
