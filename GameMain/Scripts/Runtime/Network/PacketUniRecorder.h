#pragma once

#include <cstdint>

namespace NkGame {

/// Numbers the requests of the process. For the main thread.
class PacketUniRecorder {
 public:
  /// 1 at the first call, and one more at each call after it.
  static std::int32_t LastUniId();

 private:
  static std::int32_t _lastUniId;
};

}  // namespace NkGame
