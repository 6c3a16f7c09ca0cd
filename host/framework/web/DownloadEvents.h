#pragma once

#include "host/framework/web/TransferEvent.h"

namespace NkHost {

struct DownloadSuccessEventArgs final : TransferEvent<DownloadSuccessEventArgs> {};

/// No whole reply came, its status was not a success, or the file could not be written.
struct DownloadFailureEventArgs final : TransferFailureEvent<DownloadFailureEventArgs> {};

}  // namespace NkHost
