#pragma once

#include <string>

#include "foundation/EnumNames.h"
#include "host/framework/FrameworkError.h"

namespace NkHost {

BOOST_DEFINE_ENUM_CLASS(NetworkErrorCode, Unknown, ConnectError, SendError, ReceiveError, SerializeError,
                        DeserializePacketHeaderError, DeserializePacketError)

struct NetworkError : FrameworkError {
  NetworkError(NetworkErrorCode errorCode, const std::string& message)
      : FrameworkError(message), code(errorCode) {}

  NetworkErrorCode code;
};

}  // namespace NkHost
