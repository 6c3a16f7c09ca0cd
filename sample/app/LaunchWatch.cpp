/*
 * Follows the launch from step to step and quits the engine when a step with a fault stays idle
 * for too long. Entering a procedure renames the step and clears the fault, the log listeners
 * record a new one, and OnUpdate alone sets and checks its deadline.
 */
#include "sample/app/LaunchWatch.h"

#include "NkLibs/Core.h"
#include "foundation/TypeName.h"
#include "host/engine/Engine.h"
#include "host/framework/Log.h"
#include "host/framework/ProcedureComponent.h"
#include "host/ui/Prompt.h"

namespace NkSample {

using namespace NkHost;
using NkBase::Delegate;
using NkLibs::Core;
using NkLibs::ENkEventId;

std::optional<std::string> LaunchWatch::Failure() const {
  // A started game outweighs a fault that was recorded on the way to it.
  if (m_GameStarted) return std::nullopt;
  const std::lock_guard lock(m_FaultMutex);
  if (!m_Fault) return NkBase::Format("the player quit in {0}", m_Step);
  return NkBase::Format("the game could not be started in {0}: {1}", m_Step, m_Fault->text);
}

void LaunchWatch::OnCreate() {
  FrameworkComponent::Find<ProcedureComponent>()->procedureEntered.Add(
      {this, &LaunchWatch::OnProcedureEntered});
  Core::Event().AddListener(ENkEventId::GameStart, Delegate(this, &LaunchWatch::OnGameStart));
  Log::FatalLogged().Add({this, &LaunchWatch::OnFault});
  EngineLog::AddListener({this, &LaunchWatch::OnLine});
}

void LaunchWatch::OnDestroy() {
  // The component may be gone by now, and then there is nothing to unsubscribe from.
  if (const auto procedures = FrameworkComponent::Find<ProcedureComponent>()) {
    procedures->procedureEntered.Remove({this, &LaunchWatch::OnProcedureEntered});
  }
  Core::Event().RemoveListener(ENkEventId::GameStart, Delegate(this, &LaunchWatch::OnGameStart));
  Log::FatalLogged().Remove({this, &LaunchWatch::OnFault});
  EngineLog::RemoveListener({this, &LaunchWatch::OnLine});
}

void LaunchWatch::OnUpdate() {
  const std::lock_guard lock(m_FaultMutex);
  if (m_GameStarted || !m_Fault) return;
  const Duration now = Engine::Clock().ActiveTime();
  std::optional<ProgressStatus> shown = ProgressStatus::Current();
  const bool changed = shown != m_Fault->shown;
  m_Fault->shown = std::move(shown);
  // A fault first seen at minute 10 gives up at minute 13, and a screen change at minute 12 moves
  // that to 15. An open pop-up renews the deadline on each update, so the full patience follows
  // its closing.
  if (!m_Fault->giveUpAt || changed || Prompt::Current()) m_Fault->giveUpAt = now + PATIENCE;
  if (now >= *m_Fault->giveUpAt) Engine::Quit();
}

void LaunchWatch::OnProcedureEntered(const ProcedureBase& procedure) {
  m_Step = NkBase::ShortTypeName(typeid(procedure));
  const std::lock_guard lock(m_FaultMutex);
  m_Fault.reset();
}

void LaunchWatch::OnFault(std::string_view text) {
  const std::lock_guard lock(m_FaultMutex);
  // Later faults change neither the text nor the deadline, so a stream of errors cannot put off
  // the quit.
  if (!m_Fault) m_Fault = Fault{std::string(text)};
}

void LaunchWatch::OnLine(LogChannel channel, std::string_view text) {
  // Fatal lines come through Log::FatalLogged, so only exceptions are taken from this listener.
  if (channel == LogChannel::Exception) OnFault(text);
}

}  // namespace NkSample
