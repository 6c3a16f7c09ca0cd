#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

#include "sample/services/LoopbackServer.h"

namespace NkTest {

/// A content-delivery server over a folder behind one slow link: the replies under way share a single
/// pace, and each goes out a piece at a time, in turn with the others.
class SlowLink {
 public:
  SlowLink(const std::filesystem::path& folder, std::size_t bytesPerSecond, std::size_t pieceSize = 1 << 10);

  const std::string& Url() const { return m_Server.Url(); }

 private:
  /// Waits until the link has carried what was sent before.
  void Take();

  const std::size_t m_PieceSize;
  const std::chrono::nanoseconds m_PieceTime;
  std::mutex m_Mutex;
  std::chrono::steady_clock::time_point m_Free = std::chrono::steady_clock::now();
  NkSample::LoopbackServer m_Server;  // last, for its handlers use the rest
};

}  // namespace NkTest
