#include "sample/services/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

#include <httplib.h>
#include <netinet/tcp.h>

namespace NkSample {
namespace {

constexpr std::size_t THREAD_COUNT = 12;  // a launch downloads ten files at a time
constexpr int REQUEST_WAIT_SECONDS = 30;
// How long a reply may wait for the client to take more. Over a slow link a piece takes many seconds;
// whether the transfer still moves is for the client to judge, by its rate.
constexpr std::chrono::seconds WRITE_WAIT{60};

}  // namespace

LoopbackServer::LoopbackServer(const NkBase::Action<httplib::Server&>& addRoutes)
    : m_Server(std::make_unique<httplib::Server>()) {
  addRoutes(*m_Server);
  m_Server->new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
  m_Server->set_tcp_nodelay(true);
  m_Server->set_write_timeout(WRITE_WAIT);
  m_Server->set_keep_alive_max_count(1);  // an idle connection would hold up stopping for seconds

  int listening = -1;
  m_Server->set_socket_options([&listening](int socket) { listening = socket; });
  const int port = m_Server->bind_to_any_port("127.0.0.1");
  m_Server->set_socket_options(nullptr);
  if (port < 0) throw std::runtime_error("No loopback port is free.");
  listen(listening, SOMAXCONN);  // the library's backlog of five makes the sixth client wait a second

  // The engine connects in one frame and sends in the next. If it quits in between, a thread that had
  // accepted the connection would hold up stopping for seconds.
  setsockopt(listening, IPPROTO_TCP, TCP_DEFER_ACCEPT, &REQUEST_WAIT_SECONDS, sizeof REQUEST_WAIT_SECONDS);

  m_Url = "http://127.0.0.1:" + std::to_string(port);
  m_Listener = std::thread([this] { m_Server->listen_after_bind(); });
  while (!m_Server->is_running()) std::this_thread::yield();  // until then, stop() would do nothing
}

LoopbackServer::~LoopbackServer() {
  m_Server->stop();
  m_Listener.join();
}

}  // namespace NkSample
