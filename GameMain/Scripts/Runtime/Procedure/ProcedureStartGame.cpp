#include "GameMain/Scripts/Runtime/Procedure/ProcedureStartGame.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/MainLogic.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureGame.h"
#include "GameMain/Scripts/Runtime/Version/LaunchVersionHelper.h"
#include "host/engine/Engine.h"
#include "host/engine/TextAsset.h"
#include "host/framework/Log.h"
#include "host/modules/ModuleLoader.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/settings/SettingsUtils.h"

namespace NkGame {

using namespace NkHost;
using namespace std::chrono_literals;
using NkPlatform::SettingsUtils;

void ProcedureStartGame::OnEnter() {
  StartRoutine(SetVersion());
  StartRoutine(StartGame());
}

void ProcedureStartGame::OnUpdate(float, float) { ChangeState<ProcedureGame>(); }

NkBase::Task<> ProcedureStartGame::SetVersion() {
  const std::string& path = SettingsUtils::FrameworkGlobalSettings().VersionFilePath();
  const Handle<TextAsset> file = co_await GameModule::Resource()->LoadAssetAsync<TextAsset>(path);
  const std::string text = file->Text();
  GameModule::Resource()->UnloadAsset(file);
  LaunchVersionHelper::SetVersion(VersionBean::FromJson(text));
  LaunchVersionHelper::PrintVersion();
}

NkBase::Task<> ProcedureStartGame::StartGame() {
  co_await Engine::Delay(2s);
  RunMainLogicMethod();
  LaunchScreen::Show(100, LaunchText::EnteringGame);
}

void ProcedureStartGame::RunMainLogicMethod() {
  const std::string& dllName = SettingsUtils::HotUpdateGlobalSettings().LogicMainDllName;
  const CodeAssembly* mainLogic = nullptr;
  for (const CodeAssembly* assembly : ModuleLoader::Assemblies()) {
    if (MainLogic::IsNamed(*assembly, dllName)) mainLogic = assembly;
  }
  if (!mainLogic) return Log::Fatal("Main logic assembly missing.");
  if (const StaticMethod* start = MainLogic::FindEntry(*mainLogic, "StartGameLogic")) start->Invoke();
}

}  // namespace NkGame
