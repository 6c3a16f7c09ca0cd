/*
 * Marks the work complete while still entering, and leaves the change to ProcedurePreload to the
 * next update, so that the state is not changed from inside OnEnter.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitResources.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedurePreload.h"
#include "host/framework/Log.h"

namespace NkGame {

void ProcedureInitResources::OnEnter() {
  m_InitResourcesComplete = false;
  LaunchScreen::Show(LaunchText::InitResources);
  m_InitResourcesComplete = true;
  NkHost::Log::Info("Init resources complete.");
}

void ProcedureInitResources::OnUpdate(float, float) {
  if (m_InitResourcesComplete) ChangeState<ProcedurePreload>();
}

}  // namespace NkGame
