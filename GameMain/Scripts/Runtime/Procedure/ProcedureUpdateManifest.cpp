#include "GameMain/Scripts/Runtime/Procedure/ProcedureUpdateManifest.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureCreateDownloader.h"
#include "host/engine/Engine.h"
#include "host/framework/Log.h"
#include "platform/resource/ResourceComponent.h"

namespace NkGame {

using namespace NkHost;
using namespace std::chrono_literals;

void ProcedureUpdateManifest::OnEnter() {
  Log::Info("更新资源清单！！！");
  LaunchScreen::Show(LaunchText::UpdatingManifest);
  StartRoutine(UpdateManifest());
}

NkBase::Task<> ProcedureUpdateManifest::UpdateManifest() {
  co_await Engine::Delay(500ms);
  const auto resource = GameModule::Resource();
  const auto operation = resource->UpdatePackageManifestAsync(resource->PackageVersion(), 60);
  co_await operation->WhenDone();
  if (operation->Succeeded()) co_return ChangeState<ProcedureCreateDownloader>();

  Log::Error(operation->Error());
  LaunchScreen::AskOrQuit(LaunchText::AskRetryUpdate, [this] { ChangeState<ProcedureUpdateManifest>(); });
}

}  // namespace NkGame
