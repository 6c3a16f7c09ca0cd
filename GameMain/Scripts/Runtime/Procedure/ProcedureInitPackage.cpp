/*
 * Runs each attempt to initialise the package as a routine, moves on to ProcedureUpdateVersion
 * when it succeeds, and otherwise shows the failure and offers a retry that starts the same
 * routine afresh.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitPackage.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureUpdateVersion.h"
#include "host/engine/Engine.h"
#include "host/framework/Log.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

using namespace NkHost;
using namespace std::chrono_literals;

void ProcedureInitPackage::OnEnter() {
  StartRoutine(InitPackage());
  Rv3::SDK::PlatformLoginManager::Instance().ReportLaunchStep(Rv3::SDK::LaunchStep::INIT_PACKAGE);
}

NkBase::Task<> ProcedureInitPackage::InitPackage() {
  const auto operation = GameModule::Resource()->InitPackage();
  co_await Engine::Delay(1s);
  // The operation may be null. Then there is nothing to wait for, and the test below sends the
  // routine down the same failure path as an operation that did not succeed.
  if (operation) co_await operation->WhenDone();
  if (operation && operation->Succeeded()) co_return ChangeState<ProcedureUpdateVersion>();

  Log::Error(operation ? operation->Error() : "");
  LaunchScreen::Show(0, LaunchText::InitPackageFailed);
  LaunchScreen::AskOrQuit(LaunchText::AskRetryInitPackage, {this, &ProcedureInitPackage::Retry});
}

void ProcedureInitPackage::Retry() {
  LaunchScreen::Show(LaunchText::RetryingInitPackage);
  StartRoutine(InitPackage());
}

}  // namespace NkGame
