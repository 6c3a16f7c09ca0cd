#pragma once

#include <any>
#include <string>

#include "host/engine/Handle.h"
#include "host/framework/GameEventArgs.h"
#include "host/framework/network/NetworkError.h"

namespace NkHost {

class NetworkChannel;

struct NetworkConnectedEventArgs final : GameEvent<NetworkConnectedEventArgs> {
  void Clear() override { channel = nullptr; }

  Handle<NetworkChannel> channel;
};

/// Follows every NetworkConnectedEventArgs once, whoever ends the connection.
struct NetworkClosedEventArgs final : GameEvent<NetworkClosedEventArgs> {
  void Clear() override { channel = nullptr; }

  Handle<NetworkChannel> channel;
};

struct NetworkMissHeartBeatEventArgs final : GameEvent<NetworkMissHeartBeatEventArgs> {
  void Clear() override {
    channel = nullptr;
    missCount = 0;
  }

  Handle<NetworkChannel> channel;
  /// How many heartbeats in a row were followed by no packet.
  int missCount = 0;
};

struct NetworkErrorEventArgs final : GameEvent<NetworkErrorEventArgs> {
  void Clear() override {
    channel = nullptr;
    errorCode = NetworkErrorCode::Unknown;
    errorMessage.clear();
  }

  Handle<NetworkChannel> channel;
  NetworkErrorCode errorCode = NetworkErrorCode::Unknown;
  std::string errorMessage;
};

/// Carries what one of the helper's readers had to say.
struct NetworkCustomErrorEventArgs final : GameEvent<NetworkCustomErrorEventArgs> {
  void Clear() override {
    channel = nullptr;
    customErrorData.reset();
  }

  Handle<NetworkChannel> channel;
  std::any customErrorData;
};

}  // namespace NkHost
