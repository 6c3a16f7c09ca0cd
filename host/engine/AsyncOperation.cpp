/*
 * Holds callbacks until the work completes, then runs them in the order they were added.
 */
#include "host/engine/AsyncOperation.h"

#include "host/engine/EngineLog.h"

namespace NkHost {

void AsyncOperation::OnCompleted(NkBase::Action<> callback) {
  if (m_Done) {
    callback();
  } else {
    m_Callbacks.push_back(std::move(callback));
  }
}

void AsyncOperation::Complete() {
  m_Done = true;
  // The list is moved out first, so the loop touches no member once a callback has destroyed the
  // operation.
  for (const NkBase::Action<>& callback : std::exchange(m_Callbacks, {})) EngineLog::Guard(callback);
}

}  // namespace NkHost
