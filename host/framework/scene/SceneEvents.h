#pragma once

#include <string>

#include "host/framework/GameEventArgs.h"

namespace NkHost {

struct LoadSceneSuccessEventArgs final : GameEvent<LoadSceneSuccessEventArgs> {
  void Clear() override { sceneAssetName.clear(); }

  std::string sceneAssetName;
};

struct LoadSceneFailureEventArgs final : GameEvent<LoadSceneFailureEventArgs> {
  void Clear() override {
    sceneAssetName.clear();
    errorMessage.clear();
  }

  std::string sceneAssetName;
  std::string errorMessage;
};

}  // namespace NkHost
