#pragma once

#include <chrono>
#include <optional>

namespace NkLibs {

/// Adds up the real time between each Start and its Stop. For measuring, never for the simulation.
class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;

  void Start() {
    if (!m_StartedAt) m_StartedAt = Clock::now();
  }

  void Stop() {
    m_Elapsed = Elapsed();
    m_StartedAt.reset();
  }

  void Reset() { *this = {}; }

  Clock::duration Elapsed() const {
    return m_StartedAt ? m_Elapsed + (Clock::now() - *m_StartedAt) : m_Elapsed;
  }

 private:
  std::optional<Clock::time_point> m_StartedAt;
  Clock::duration m_Elapsed{};
};

}  // namespace NkLibs
