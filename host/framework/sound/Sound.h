#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "host/engine/Object.h"

namespace NkHost {

struct PlaySoundParams {
  bool loop = false;
  /// In a full group, a sound displaces one whose priority is no higher.
  int priority = 0;
  float volumeInSoundGroup = 1;
  /// From 0, which is 2D, to 1, which is 3D.
  float spatialBlend = 0;
};

/// A sound that is playing.
struct Sound {
  std::int32_t serialId = 0;
  std::string assetName;
  int loadPriority = 0;
  PlaySoundParams params;
  /// What it follows and ends with, if it is bound.
  std::optional<Handle<Object>> bindingEntity;
  std::any userData;
  /// The seconds that are left, once it is fading out.
  std::optional<float> fadeOutLeft;
};

}  // namespace NkHost
