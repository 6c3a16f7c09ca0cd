/*
 * Applies the settings when created and takes the framework down in Shutdown. The shutdown calls
 * come first, before the scene object is destroyed, and m_ShuttingDown turns a later or nested
 * Shutdown into a no-op.
 */
#include "host/framework/BaseComponent.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/HelperRegistry.h"
#include "host/framework/Log.h"

namespace NkHost {

void BaseComponent::SetFrameRate(int framesPerSecond) { Engine::SetTargetFrameRate(framesPerSecond); }

const IVersionHelper& BaseComponent::Version() const {
  if (!m_VersionHelper) throw FrameworkError("The scene has no version helper.");
  return *m_VersionHelper;
}

void BaseComponent::RegisterShutdownCall(NkBase::Action<> call) {
  if (std::ranges::find(m_ShutdownCalls, call) == m_ShutdownCalls.end()) {
    m_ShutdownCalls.push_back(std::move(call));
  }
}

void BaseComponent::Shutdown() {
  if (m_ShuttingDown) return;
  RunShutdownCalls();
  Destroy(Owner());
  if (m_QuitHandler) return m_QuitHandler();
  Engine::Quit();
}

void BaseComponent::OnCreate() {
  FrameworkComponent::OnCreate();
  Owner()->SetSurvivesSceneLoads(true);
  // The helper is set on Log as a whole, not on this component, so OnDestroy has to take it away
  // again.
  Log::SetHelper(HelperRegistry::Create<ILogHelper>(m_Settings.logHelper));
  m_VersionHelper = HelperRegistry::Create<IVersionHelper>(m_Settings.versionHelper);
  SetFrameRate(m_Settings.frameRate);
}

void BaseComponent::OnDestroy() { Log::SetHelper(nullptr); }

void BaseComponent::RunShutdownCalls() {
  m_ShuttingDown = true;
  // The list is emptied before the first call, so OnQuit after Shutdown does not run them again. A
  // throwing call does not stop the rest.
  for (const NkBase::Action<>& call : std::exchange(m_ShutdownCalls, {})) EngineLog::Guard(call);
}

}  // namespace NkHost
