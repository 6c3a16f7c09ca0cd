#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <netdb.h>
#include <netinet/in.h>

namespace NkTest {

/// A name server on loopback that reads the questions and never answers. While one lives, every thread's
/// look-up of a name (not of a numeric address) asks it alone, and gives up after `patience`.
class SilentNameServer {
 public:
  explicit SilentNameServer(std::chrono::seconds patience = std::chrono::seconds(3));
  /// Waits for the look-ups under way to give up.
  ~SilentNameServer();

  SilentNameServer(const SilentNameServer&) = delete;
  SilentNameServer& operator=(const SilentNameServer&) = delete;

  int LookUpsUnderWay() const;

  /// What the program's getaddrinfo does.
  static int LookUp(const char* node, const char* service, const addrinfo* hints, addrinfo** results);

 private:
  int m_Socket;
  sockaddr_in m_Address{};
  std::chrono::seconds m_Patience;
  int m_UnderWay = 0;
  mutable std::mutex m_Mutex;
  std::condition_variable m_Ended;
};

}  // namespace NkTest
