/*
 * Moves the frame count and the clocks on by each frame's time; RealTime and UtcNow read the
 * device instead while m_FollowsDevice is set.
 */
#include "host/engine/FrameClock.h"

#include <algorithm>

namespace NkHost {

float FrameClock::RealTime() const {
  const Duration elapsed = m_FollowsDevice ? std::chrono::steady_clock::now() - m_Start : m_UnscaledTime;
  return std::chrono::duration<float>(elapsed).count();
}

std::chrono::system_clock::time_point FrameClock::UtcNow() const {
  return m_FollowsDevice ? std::chrono::system_clock::now() : m_StartUtc + m_UnscaledTime;
}

void FrameClock::BeginFrame(Duration elapsed) {
  ++m_FrameCount;
  m_Delta = elapsed;
  m_UnscaledTime += elapsed;
  // A frame of 5 s adds 5 s to m_UnscaledTime but 1 s here.
  m_ActiveTime += std::min(elapsed, MAX_COUNTED_DELTA);
  m_GameTime += std::chrono::round<Duration>(elapsed * double{m_TimeScale});
}

}  // namespace NkHost
