#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/EnumNames.h"
#include "sample/services/LoopbackServer.h"

namespace NkTest {

/// Stall sends half the file and then nothing; Trickle sends the half a byte at a time, 100 a second.
BOOST_DEFINE_ENUM_CLASS(ServerFault, NotFound, InternalError, CutBody, ShortBody, FlippedByte, EndlessBody,
                        Stall, Trickle)

/// A content-delivery server over a folder, which notes what it is asked and misbehaves when told to.
class FaultyServer {
 public:
  static constexpr int ALWAYS = 1 << 30;

  explicit FaultyServer(const std::filesystem::path& folder);
  ~FaultyServer() { Heal(); }

  const std::string& Url() const { return m_Server.Url(); }

  /// For that many requests of a file of that name, in whichever folder.
  void Break(const std::string& fileName, ServerFault fault, int times = ALWAYS);
  /// Also ends the stalls under way.
  void Heal();

  /// The targets since the last call, without the leading "/", that contain the text.
  std::vector<std::string> TakeRequests(std::string_view containing = {});

 private:
  struct Plan {
    ServerFault fault;
    int times;
  };

  std::mutex m_Mutex;
  std::map<std::string, Plan> m_Plans;
  std::vector<std::string> m_Requests;
  std::atomic<int> m_Healings = 0;
  NkSample::LoopbackServer m_Server;
};

}  // namespace NkTest
