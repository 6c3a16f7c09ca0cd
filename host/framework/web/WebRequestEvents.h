#pragma once

#include "foundation/Bytes.h"
#include "host/framework/web/TransferEvent.h"

namespace NkHost {

struct WebRequestSuccessEventArgs final : TransferEvent<WebRequestSuccessEventArgs> {
  void Clear() override {
    TransferEvent::Clear();
    responseBytes = NkBase::Bytes();
  }

  NkBase::Bytes responseBytes;
};

/// No whole reply came, or its status was not a success.
struct WebRequestFailureEventArgs final : TransferFailureEvent<WebRequestFailureEventArgs> {};

}  // namespace NkHost
