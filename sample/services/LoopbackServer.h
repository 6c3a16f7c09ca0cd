#pragma once

#include <memory>
#include <string>
#include <thread>

#include "foundation/Delegate.h"

namespace httplib {
class Server;
}

namespace NkSample {

/// An HTTP server on a free loopback port, serving from threads of its own for as long as it lives.
class LoopbackServer {
 public:
  explicit LoopbackServer(const NkBase::Action<httplib::Server&>& addRoutes);
  /// Waits for the handlers that are running.
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT"
  const std::string& Url() const { return m_Url; }

 private:
  std::unique_ptr<httplib::Server> m_Server;
  std::string m_Url;
  std::thread m_Listener;
};

}  // namespace NkSample
