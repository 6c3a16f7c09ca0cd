#pragma once

#include <cstdint>

namespace Rv3::SDK {

/// The steps of the launch funnel, by the numbers that the tracking service knows. A retry reports its step
/// again.
struct LaunchStep {
  static constexpr std::int32_t SDK_INITIALISED = 1;
  static constexpr std::int32_t INIT_PACKAGE = 2;
  static constexpr std::int32_t CREATE_DOWNLOADER = 3;
  static constexpr std::int32_t DOWNLOAD_FILE = 4;
  static constexpr std::int32_t DOWNLOAD_OVER = 5;
  static constexpr std::int32_t LOGIN = 6;
};

}  // namespace Rv3::SDK
