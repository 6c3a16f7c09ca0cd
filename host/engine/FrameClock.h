#pragma once

#include <chrono>
#include <cstdint>

namespace NkHost {

using Duration = std::chrono::nanoseconds;

/// The engine's clocks. Under Engine::Run the real and the wall clock are the device's; under Engine::Step
/// all of them move by the steps alone.
class FrameClock {
 public:
  /// The seconds that this frame stands for, times the time scale.
  float DeltaTime() const { return UnscaledDeltaTime() * m_TimeScale; }
  float UnscaledDeltaTime() const { return std::chrono::duration<float>(m_Delta).count(); }
  /// The same exactly, for sums that must not drift.
  Duration UnscaledDelta() const { return m_Delta; }

  /// The sum of the scaled frame times.
  Duration GameTime() const { return m_GameTime; }
  /// The sum of the unscaled frame times, each counted up to MAX_COUNTED_DELTA. The deadlines on answers that
  /// come in through the frames (the SDK's, an ad network's, a connect's) count it: the gap that the app
  /// spends without frames, in the background or stopped in a debugger, counts as one short frame, so that an
  /// answer that comes as the app returns is still awaited. Web transfers count real time, on their thread.
  Duration ActiveTime() const { return m_ActiveTime; }
  static constexpr Duration MAX_COUNTED_DELTA = std::chrono::seconds{1};
  /// Seconds since start-up.
  float RealTime() const;
  std::chrono::system_clock::time_point UtcNow() const;

  /// 1 during the first frame.
  std::int64_t FrameCount() const { return m_FrameCount; }

  void SetTimeScale(float scale) { m_TimeScale = scale; }

 private:
  friend class Engine;

  void BeginFrame(Duration elapsed);

  std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
  std::chrono::system_clock::time_point m_StartUtc = std::chrono::system_clock::now();
  bool m_FollowsDevice = false;
  Duration m_Delta{}, m_GameTime{}, m_UnscaledTime{}, m_ActiveTime{};
  std::int64_t m_FrameCount = 0;
  float m_TimeScale = 1;
};

}  // namespace NkHost
