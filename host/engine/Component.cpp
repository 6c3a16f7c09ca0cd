#include "host/engine/Component.h"

#include "host/engine/EngineLog.h"
#include "host/engine/SceneObject.h"

namespace NkHost {
namespace {

/// A task that is kept would report its error only once it is dropped.
NkBase::Task<> ReportFailure(NkBase::Task<> routine) {
  try {
    co_await routine;
  } catch (...) {
    EngineLog::Exception(std::current_exception());
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (std::exchange(m_Enabled, enabled) != enabled && enabled) EngineLog::Guard([&] { OnEnable(); });
}

void Component::StartRoutine(NkBase::Task<> routine) {
  std::erase_if(m_Routines, [](const NkBase::Task<>& kept) { return kept.IsDone(); });
  m_Routines.push_back(routine);
  // Kept as well, or it would wait for an abandoned routine until shutdown.
  m_Routines.push_back(ReportFailure(std::move(routine)));
}

void Component::Teardown() {
  m_Enabled = false;
  EngineLog::Guard([&] { OnDestroy(); });
  AbandonRoutines();
}

// The routine that destroyed its own component was running at the time, and has come to wait since.
Component::~Component() { AbandonRoutines(); }

void Component::AbandonRoutines() {
  // A copy, as the destructors of a routine's locals may start another.
  for (const NkBase::Task<>& routine : std::vector(m_Routines)) routine.Abandon();
}

}  // namespace NkHost
