/*
 * Hands out request ids from one counter.
 */
#include "GameMain/Scripts/Runtime/Network/PacketUniRecorder.h"

#include <utility>

namespace NkGame {

std::int32_t PacketUniRecorder::_lastUniId = 1;

std::int32_t PacketUniRecorder::LastUniId() {
  // Adding as unsigned avoids signed overflow, which is undefined: 2147483647 is followed by
  // -2147483648.
  return std::exchange(_lastUniId, static_cast<std::int32_t>(static_cast<std::uint32_t>(_lastUniId) + 1));
}

}  // namespace NkGame
