/*
 * Brings up the kit and then the modules, and ties the game's end to the framework's. Base() is
 * read after the registry is activated; without a base component the start stops there, before the
 * log is bound. On shutdown the registry is emptied first and the entry's object destroyed after
 * it.
 */
#include "GameMain/Scripts/Runtime/GameEntry.h"

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Log/LogerBridge.h"
#include "NkLibs/Bridge/GameLog.h"
#include "NkLibs/Core.h"
#include "host/engine/SceneObject.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/FrameworkError.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

void GameEntry::OnCreate() { Owner()->SetSurvivesSceneLoads(true); }

void GameEntry::OnStart() {
  NkLibs::Core::Init();
  GameModule::Instance().Active();

  const auto base = GameModule::Base();
  if (!base) throw NkHost::FrameworkError("The game cannot start: the scene has no base component.");
  base->SetQuitHandler([] { Rv3::SDK::PlatformLoginManager::Instance().CloseApplication(); });
  // The call holds a handle and tests it, so it does nothing once the entry is gone.
  base->RegisterShutdownCall([entry = NkHost::Handle(this)] {
    if (entry) entry->OnFrameworkShutdown();
  });

  NkLibs::GameLog::Bind(&LogerBridge::Instance());
}

void GameEntry::OnFrameworkShutdown() {
  GameModule::Instance().Shutdown();
  Destroy(Owner());
}

}  // namespace NkGame
