#pragma once

#include <cstdint>

namespace FrameworkExtensions::Timer {

struct TimerTimeUtility {
  /// The start of 1970, UTC, in ticks of 100 ns since the start of the year 1.
  static constexpr std::int64_t Epoch = 621'355'968'000'000'000;

  /// Whole milliseconds since Epoch. This is the wall clock: it jumps when the device's clock is set.
  static std::int64_t Now();
};

}  // namespace FrameworkExtensions::Timer
