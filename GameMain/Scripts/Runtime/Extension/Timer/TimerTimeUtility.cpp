/*
 * Turns the host clock's UTC time into a plain count; the cast drops the fraction, so 1.9 ms reads
 * 1.
 */
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerTimeUtility.h"

#include "host/engine/Engine.h"

namespace FrameworkExtensions::Timer {

std::int64_t TimerTimeUtility::Now() {
  const auto sinceEpoch = NkHost::Engine::Clock().UtcNow().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace FrameworkExtensions::Timer
