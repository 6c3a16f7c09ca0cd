#include "host/engine/Component.h"

#include "host/engine/EngineLog.h"
#include "host/engine/SceneObject.h"

namespace NkHost {
namespace {

/// Leaves the routine's error to a task that nobody keeps, so that it is logged when it happens.
NkBase::Task<> ReportFailure(NkBase::Task<> routine) { co_await routine; }

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (std::exchange(m_Enabled, enabled) != enabled && enabled) EngineLog::Guard([&] { OnEnable(); });
}

void Component::StartRoutine(NkBase::Task<> routine) {
  std::erase_if(m_Routines, [](const NkBase::Task<>& kept) { return kept.IsDone(); });
  m_Routines.push_back(routine);
  ReportFailure(std::move(routine)).Forget();
}

void Component::Teardown() {
  m_Enabled = false;
  EngineLog::Guard([&] { OnDestroy(); });
  AbandonRoutines();
}

// The routine that destroyed its own component was running at the time, and has come to wait since.
Component::~Component() { AbandonRoutines(); }

void Component::AbandonRoutines() {
  for (const NkBase::Task<>& routine : m_Routines) routine.Abandon();
}

}  // namespace NkHost
