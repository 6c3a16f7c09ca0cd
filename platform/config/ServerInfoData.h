#pragma once

#include <cstdint>
#include <string>

#include "foundation/Format.h"

namespace NkPlatform {

/// A game server that the game logic keeps in PlatInfoConfig.
struct ServerInfoData {
  std::string ToString() const {
    return NkBase::Format("id:{0},zone:{1},branch:{2},platform:{3},gameAddr:{4},gamePort:{5}", id, zone,
                          branch, platform, gameAddr, gamePort);
  }

  std::uint32_t id = 0;
  std::string zone;
  std::string branch;
  std::string platform;
  std::string gameAddr;
  std::uint16_t gamePort = 0;
};

}  // namespace NkPlatform
