#pragma once

#include <chrono>
#include <optional>

namespace NkLibs {

/// Adds up the real time between each Start and its Stop. For measuring, never for the simulation.
class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;

  void Start() {
    if (!_startedAt) _startedAt = Clock::now();
  }

  void Stop() {
    _elapsed = Elapsed();
    _startedAt.reset();
  }

  void Reset() { *this = {}; }

  bool IsRunning() const { return _startedAt.has_value(); }
  Clock::duration Elapsed() const { return _startedAt ? _elapsed + (Clock::now() - *_startedAt) : _elapsed; }

 private:
  std::optional<Clock::time_point> _startedAt;
  Clock::duration _elapsed{};
};

}  // namespace NkLibs
