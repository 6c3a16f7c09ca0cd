#include "GameMain/Scripts/Runtime/Procedure/ProcedureUpdateVersion.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitResources.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureUpdateManifest.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/framework/Log.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

using namespace NkHost;
using namespace std::chrono_literals;
using Rv3::SDK::PlatformLoginManager;

void ProcedureUpdateVersion::OnEnter() {
  LaunchScreen::Show(LaunchText::UpdatingVersion);
  if (Engine::App().networkReachable) {
    LaunchScreen::Show(LaunchText::RequestingVersion);
    return StartRequest();
  }

  Log::Warning("The device is not connected to the network");
  LaunchScreen::Show(LaunchText::NoNetwork);
  LaunchScreen::Ask(LaunchText::AskNoNetwork, {this, &ProcedureUpdateVersion::StartRequest},
                    [this] { ChangeState<ProcedureInitResources>(); });
}

NkBase::Task<> ProcedureUpdateVersion::GetStaticVersion() {
  co_await Engine::Delay(500ms);
  if (PlatformLoginManager::Instance().IsTestOnline()) {
    const std::string version = PlatformLoginManager::RequirePlatConfig().StcVersion();
    if (!version.empty()) co_return Accept(version);
    EngineLog::Error("PlatformLoginManager.PlatConfig.StcVersion=" + version);
  }

  const auto operation = GameModule::Resource()->UpdatePackageVersionAsync(true, 60);
  co_await operation->WhenDone();
  if (operation->Succeeded()) co_return Accept(operation->PackageVersion());

  Log::Error(operation->Error());
  LaunchScreen::AskOrQuit(LaunchText::AskRetryUpdate, {this, &ProcedureUpdateVersion::StartRequest});
}

void ProcedureUpdateVersion::Accept(std::string version) {
  GameModule::Resource()->SetPackageVersion(std::move(version));
  ChangeState<ProcedureUpdateManifest>();
}

}  // namespace NkGame
