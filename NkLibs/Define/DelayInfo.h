#pragma once

#include <cstdint>

namespace NkLibs {

/// When a delayed call runs. It waits out `delay` ticks and runs on the next. With `loop` it runs every
/// delay + 1 ticks, max(1, ceil((total - delay) / (delay + 1))) times in all.
///
/// A negative delay runs on every tick: -delay times, or with `loop` max(1, total - delay) times.
struct DelayInfo {
  static constexpr DelayInfo Create(std::int32_t delay, bool loop, std::int32_t total) {
    return {delay, loop, total};
  }

  std::int32_t delay = 0;
  bool loop = false;
  std::int32_t total = 0;
};

}  // namespace NkLibs
