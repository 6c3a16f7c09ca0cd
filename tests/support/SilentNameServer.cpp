/*
 * Puts the program's own getaddrinfo in front of the C library's, so that a test can keep look-ups
 * of names pending. While a server object is current, a look-up of a name is counted, pointed at
 * the object's UDP socket and passed on to the C library; its query lies unread in that socket
 * until the destructor answers it. s_Mutex guards which object is current, and the object's own
 * mutex guards its count. Other look-ups go straight through.
 */
#include "tests/support/SilentNameServer.h"

#include <array>
#include <cstdint>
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
  // An in6_addr has room for either family. A null node holds no name to ask about, so it counts
  // as numeric.
  in6_addr address;
  return !node || inet_pton(AF_INET, node, &address) == 1 || inet_pton(AF_INET6, node, &address) == 1;
}

int RealLookUp(const char* node, const char* service, const addrinfo* hints, addrinfo** results) {
  using LookUp = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  // RTLD_NEXT skips the program's own definition, which would otherwise call itself without end.
  return reinterpret_cast<LookUp>(dlsym(RTLD_NEXT, "getaddrinfo"))(node, service, hints, results);
}

}  // namespace

SilentNameServer::SilentNameServer(std::chrono::seconds patience)
    : m_Socket(socket(AF_INET, SOCK_DGRAM, 0)), m_Patience(patience) {
  // The port stays zero, so bind picks a free one, and getsockname writes it back into m_Address
  // for LookUp.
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
    // With no current server, no further look-up can join, so the count can only fall from here
    // on.
    const std::lock_guard lock(s_Mutex);
    s_Current = nullptr;
  }
  // A question may come after the last answer, so this goes on until every look-up has ended.
  const auto giveUp = std::chrono::steady_clock::now() + 2 * m_Patience;
  std::unique_lock lock(m_Mutex);
  while (m_UnderWay > 0 && std::chrono::steady_clock::now() < giveUp) {
    AnswerTheQuestions();
    // Waiting releases m_Mutex, so that look-ups can lower the count. The short limit is for new
    // questions, which arrive without a notification.
    m_Ended.wait_for(lock, std::chrono::milliseconds(10));
  }
  close(m_Socket);
}

void SilentNameServer::AnswerTheQuestions() const {
  constexpr ssize_t HEADER_SIZE = 12;
  constexpr std::uint8_t IS_RESPONSE = 0x80, NO_SUCH_NAME = 3;
  std::array<std::uint8_t, 512> message{};
  while (true) {
    sockaddr_in from{};
    socklen_t size = sizeof from;
    auto* generic = reinterpret_cast<sockaddr*>(&from);
    const ssize_t got = recvfrom(m_Socket, message.data(), message.size(), MSG_DONTWAIT, generic, &size);
    // Gives -1 at once when no question is waiting, which ends the loop.
    if (got < HEADER_SIZE) return;
    // The question goes back as its own reply, with its id unchanged so that the resolver can
    // match it. The low four bits of byte 3 are the response code: 0x20 becomes 0x23.
    message[2] |= IS_RESPONSE;
    message[3] = static_cast<std::uint8_t>((message[3] & 0xF0) | NO_SUCH_NAME);
    sendto(m_Socket, message.data(), static_cast<std::size_t>(got), 0, generic, size);
  }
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
    // Counted while s_Mutex is still held. Otherwise the destructor could see a count of zero
    // between the choice of the server and this step.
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
  // Loads the system's settings again, so that this thread's later look-ups do not ask this
  // server.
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
