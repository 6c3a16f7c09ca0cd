/*
 * Ends an operation with the outcome of a task, turning an exception into a status and a message,
 * and lets callers await that end.
 */
#include "host/packages/PackageOperation.h"

#include "host/engine/Engine.h"

namespace NkHost {

NkBase::Task<> PackageOperation::WhenDone() {
  const NkBase::TaskSource<> source;
  OnCompleted([source] { source.SetResult(); });
  return source.GetTask();
}

NkBase::Task<> PackageOperation::Follow(NkBase::Task<> work) {
  const auto self = shared_from_this();
  // Work that is over already would otherwise complete the operation before the caller could hold
  // it.
  if (work.IsDone()) co_await Engine::NextFrame();
  try {
    co_await work;
    m_Status = OperationStatus::Succeeded;
  } catch (const std::exception& error) {
    m_Status = OperationStatus::Failed;
    m_Error = error.what();
  }
  Complete();
}

}  // namespace NkHost
