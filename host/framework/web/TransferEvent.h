#pragma once

#include <any>
#include <string>

#include "host/framework/GameEventArgs.h"

namespace NkHost {

/// How a web request or a download ended.
template <class Derived>
struct TransferEvent : GameEvent<Derived> {
  void Clear() override {
    serialId = 0;
    userData.reset();
  }

  int serialId = 0;
  /// What was handed in with the request.
  std::any userData;
};

template <class Derived>
struct TransferFailureEvent : TransferEvent<Derived> {
  void Clear() override {
    TransferEvent<Derived>::Clear();
    errorMessage.clear();
  }

  std::string errorMessage;
};

}  // namespace NkHost
