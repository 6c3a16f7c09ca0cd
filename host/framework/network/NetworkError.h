#pragma once

#include <string>

#include "foundation/EnumNames.h"
#include "host/framework/FrameworkError.h"

namespace NkHost {

BOOST_DEFINE_ENUM_CLASS(NetworkErrorCode, Unknown, ConnectError, SendError, ReceiveError, SerializeError,
                        DeserializePacketHeaderError, DeserializePacketError)

/// A failure on a network channel. Its users hear of it through a NetworkErrorEventArgs, and a request that
/// cannot be answered any more fails with one.
struct NetworkError : FrameworkError {
  NetworkError(NetworkErrorCode errorCode, const std::string& message)
      : FrameworkError(message), code(errorCode) {}

  NetworkErrorCode code;
};

}  // namespace NkHost
