#pragma once

#include <vector>

#include "foundation/Delegate.h"

namespace NkHost {

/// Work that the engine or one of its systems finishes in a later frame.
class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return m_Done; }

  /// Runs the callback once: when the operation completes, or now if it has.
  void OnCompleted(NkBase::Action<> callback);

 protected:
  /// Only the first call counts. A callback may destroy the operation; what one lets escape is logged.
  void Complete();

 private:
  bool m_Done = false;
  std::vector<NkBase::Action<>> m_Callbacks;
};

}  // namespace NkHost
