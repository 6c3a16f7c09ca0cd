#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <netdb.h>
#include <netinet/in.h>

namespace NkTest {

/// A name server on loopback that never answers while it lives. Meanwhile every thread's look-up of a name
/// (not of a numeric address) asks it alone, and gives up after `patience`.
class SilentNameServer {
 public:
  explicit SilentNameServer(std::chrono::seconds patience = std::chrono::seconds(20));
  /// Tells the look-ups under way that their names do not exist, and waits for them to end.
  ~SilentNameServer();

  SilentNameServer(const SilentNameServer&) = delete;
  SilentNameServer& operator=(const SilentNameServer&) = delete;

  int LookUpsUnderWay() const;

  /// What the program's getaddrinfo does.
  static int LookUp(const char* node, const char* service, const addrinfo* hints, addrinfo** results);

 private:
  void AnswerTheQuestions() const;

  int m_Socket;
  sockaddr_in m_Address{};
  std::chrono::seconds m_Patience;
  int m_UnderWay = 0;
  mutable std::mutex m_Mutex;
  std::condition_variable m_Ended;
};

}  // namespace NkTest
