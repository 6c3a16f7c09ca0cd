#pragma once

#include <any>
#include <cstdint>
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

/// Follows the end of every connection that Connect began, whoever ended it and whether or not it was made,
/// after the events that its end gave rise to.
struct NetworkConnectionEndedEventArgs final : GameEvent<NetworkConnectionEndedEventArgs> {
  void Clear() override {
    channel = nullptr;
    connectionId = 0;
    wasConnected = false;
  }

  Handle<NetworkChannel> channel;
  /// The channel's ConnectionId while the connection lasted.
  std::uint64_t connectionId = 0;
  bool wasConnected = false;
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
