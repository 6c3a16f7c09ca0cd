#pragma once

#include <any>
#include <string>

#include "host/framework/GameEventArgs.h"

namespace NkHost {

struct DownloadSuccessEventArgs final : GameEvent<DownloadSuccessEventArgs> {
  void Clear() override {
    serialId = 0;
    userData.reset();
  }

  int serialId = 0;
  std::any userData;
};

struct DownloadFailureEventArgs final : GameEvent<DownloadFailureEventArgs> {
  void Clear() override {
    serialId = 0;
    errorMessage.clear();
    userData.reset();
  }

  int serialId = 0;
  std::string errorMessage;
  std::any userData;
};

}  // namespace NkHost
