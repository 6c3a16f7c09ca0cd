#include "tests/support/SilentNameServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <resolv.h>
#include <sys/socket.h>
#include <unistd.h>

namespace NkTest {
namespace {

std::mutex s_Mutex;
SilentNameServer* s_Current = nullptr;

bool IsNumeric(const char* node) {
  in6_addr address;
  return !node || inet_pton(AF_INET, node, &address) == 1 || inet_pton(AF_INET6, node, &address) == 1;
}

int RealLookUp(const char* node, const char* service, const addrinfo* hints, addrinfo** results) {
  using LookUp = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  return reinterpret_cast<LookUp>(dlsym(RTLD_NEXT, "getaddrinfo"))(node, service, hints, results);
}

}  // namespace

SilentNameServer::SilentNameServer(std::chrono::seconds patience)
    : m_Socket(socket(AF_INET, SOCK_DGRAM, 0)), m_Patience(patience) {
  m_Address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof m_Address;
  auto* generic = reinterpret_cast<sockaddr*>(&m_Address);
  if (bind(m_Socket, generic, size) != 0 || getsockname(m_Socket, generic, &size) != 0) {
    throw std::runtime_error("The silent name server's socket failed.");
  }
  const std::lock_guard lock(s_Mutex);
  s_Current = this;
}

SilentNameServer::~SilentNameServer() {
  {
    const std::lock_guard lock(s_Mutex);
    s_Current = nullptr;
  }
  std::unique_lock lock(m_Mutex);
  m_Ended.wait_for(lock, 4 * m_Patience, [&] { return m_UnderWay == 0; });
  close(m_Socket);
}

int SilentNameServer::LookUpsUnderWay() const {
  const std::lock_guard lock(m_Mutex);
  return m_UnderWay;
}

int SilentNameServer::LookUp(const char* node, const char* service, const addrinfo* hints,
                             addrinfo** results) {
  std::unique_lock current(s_Mutex);
  SilentNameServer* server = s_Current;
  if (!server || IsNumeric(node)) {
    current.unlock();
    return RealLookUp(node, service, hints, results);
  }
  {
    const std::lock_guard lock(server->m_Mutex);
    ++server->m_UnderWay;
  }
  const sockaddr_in address = server->m_Address;
  const auto patience = static_cast<int>(server->m_Patience.count());
  current.unlock();

  // The resolver's settings belong to the calling thread.
  res_init();
  _res.nsaddr_list[0] = address;
  _res.nscount = 1;
  _res.retrans = patience;
  _res.retry = 1;
  const int result = RealLookUp(node, service, hints, results);
  res_init();

  const std::lock_guard lock(server->m_Mutex);
  --server->m_UnderWay;
  server->m_Ended.notify_all();
  return result;
}

}  // namespace NkTest

// The program's own definition comes before the C library's, for the shared libraries too.
int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** results) {
  return NkTest::SilentNameServer::LookUp(node, service, hints, results);
}
