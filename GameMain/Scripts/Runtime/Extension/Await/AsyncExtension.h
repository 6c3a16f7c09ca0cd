#pragma once

#include "foundation/Task.h"
#include "host/engine/AsyncOperation.h"

namespace NkGame {

struct AsyncExtension {
  /// `co_await AsyncExtension::GetAwaiter(operation)` resumes when the operation is complete.
  static NkBase::Task<>::Awaiter GetAwaiter(NkHost::AsyncOperation& operation) {
    const NkBase::TaskSource<> source;
    operation.OnCompleted([source] { source.SetResult(); });
    return NkBase::Task<>::Awaiter(source.GetTask());
  }
};

}  // namespace NkGame
