#pragma once

#include <any>
#include <string>

#include "foundation/Bytes.h"
#include "host/framework/GameEventArgs.h"

namespace NkHost {

struct WebRequestSuccessEventArgs final : GameEvent<WebRequestSuccessEventArgs> {
  void Clear() override {
    serialId = 0;
    responseBytes = NkBase::Bytes();
    userData.reset();
  }

  int serialId = 0;
  NkBase::Bytes responseBytes;
  std::any userData;
};

/// No whole reply came, or its status was not a success.
struct WebRequestFailureEventArgs final : GameEvent<WebRequestFailureEventArgs> {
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
