/*
 * Runs the procedures as a state machine. The first update initializes them all and picks the
 * first as the next one; later updates run the current one. A request only sets m_Next, and
 * ApplyChanges carries it out, at once or after the running hook has returned.
 */
#include "host/framework/ProcedureComponent.h"

#include <algorithm>
#include <utility>

#include "foundation/TypeName.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/Log.h"

namespace NkHost {
namespace {

std::type_index TypeOf(const ProcedureBase& procedure) { return typeid(procedure); }

}  // namespace

ProcedureComponent::ProcedureComponent(ProcedureList procedures) : m_Procedures(std::move(procedures)) {
  for (const auto& procedure : m_Procedures) procedure->m_Owner = this;
}

// Any hook may shut the framework down, after which no other may run.
template <class Hook>
void ProcedureComponent::RunHook(Hook hook) {
  if (IsBeingDestroyed()) return;
  m_InHook = true;
  EngineLog::Guard(hook);
  m_InHook = false;
}

void ProcedureComponent::OnUpdate() {
  const FrameClock& clock = Engine::Clock();
  // With an empty list this is 0 < 0, so front() is not reached.
  if (m_Initialized < m_Procedures.size()) {
    for (const auto& procedure : m_Procedures) {
      RunHook([&] {
        // Counted before the call, so a procedure whose OnInit throws still gets its OnDestroy.
        ++m_Initialized;
        procedure->OnInit();
      });
    }
    m_Next = m_Procedures.front().get();
  } else if (m_Current && m_EnteredInFrame < clock.FrameCount()) {
    RunHook([&] { m_Current->OnUpdate(clock.DeltaTime(), clock.UnscaledDeltaTime()); });
  }
  ApplyChanges();
}

void ProcedureComponent::OnDestroy() {
  // With no current procedure, a change requested from the hooks below is ignored, because its
  // sender no longer matches.
  ProcedureBase* last = std::exchange(m_Current, nullptr);
  if (m_Entered) EngineLog::Guard([&] { last->OnLeave(true); });
  for (std::size_t i = 0; i < m_Initialized; ++i) EngineLog::Guard([&] { m_Procedures[i]->OnDestroy(); });
}

void ProcedureComponent::RequestChange(const ProcedureBase& sender, std::type_index type) {
  const auto target =
      std::ranges::find_if(m_Procedures, [&](const auto& procedure) { return TypeOf(*procedure) == type; });
  if (target == m_Procedures.end()) {
    throw FrameworkError(NkBase::Format("There is no procedure {0}.", NkBase::TypeName(type)));
  }
  if (&sender != m_Current) {
    Log::Debug("{0} is not current, so it cannot change to {1}.", NkBase::ShortTypeName(TypeOf(sender)),
               NkBase::ShortTypeName(type));
    return;
  }
  m_Next = target->get();
  if (!m_InHook) ApplyChanges();
}

void ProcedureComponent::ApplyChanges() {
  while (m_Next) {
    // The flag is cleared before the hook runs, so a shutdown from inside OnLeave does not call
    // OnLeave again.
    if (std::exchange(m_Entered, false)) RunHook([&] { m_Current->OnLeave(false); });
    if (IsBeingDestroyed()) return;
    // m_Next is read after OnLeave, so a request made there replaces the target. It is emptied
    // before the entering hooks, so a request made in them causes another turn of the loop.
    m_Current = std::exchange(m_Next, nullptr);
    m_EnteredInFrame = Engine::Clock().FrameCount();
    RunHook([&] { procedureEntered(*m_Current); });
    RunHook([&] {
      // Set inside the hook: if a listener has shut the framework down, OnEnter is skipped and no
      // OnLeave is owed.
      m_Entered = true;
      m_Current->OnEnter();
    });
  }
}

}  // namespace NkHost
