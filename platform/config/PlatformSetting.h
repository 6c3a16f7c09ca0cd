#pragma once

#include <cstdint>

namespace PELLSDK {

/// The publisher's kinds of server, platform and channel, for the game logic.
struct PlatformSetting {
  enum class RegionServerType : std::int32_t { CN, OverSeas };
  enum class PlatformType : std::int32_t { ANDROID, iOS };
  enum class ChannelType : std::int32_t { None, Pell };
};

}  // namespace PELLSDK
