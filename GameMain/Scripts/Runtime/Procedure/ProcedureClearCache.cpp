/*
 * Starts the removal of unused cache files, waits for it in a routine, and then goes on to
 * ProcedureLoadAssembly.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureClearCache.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLoadAssembly.h"
#include "host/framework/Log.h"
#include "platform/resource/ResourceComponent.h"

namespace NkGame {

void ProcedureClearCache::OnEnter() {
  NkHost::Log::Info("清理未使用的缓存文件！");
  LaunchScreen::Show(LaunchText::ClearingCache);
  StartRoutine(ClearCache());
}

NkBase::Task<> ProcedureClearCache::ClearCache() {
  const auto operation = GameModule::Resource()->ClearUnusedCacheFilesAsync();
  // Suspends only this routine; OnEnter does not wait for the removal. The next procedure is
  // entered once the operation is done.
  co_await operation->WhenDone();
  LaunchScreen::Show(LaunchText::CacheCleared);
  ChangeState<ProcedureLoadAssembly>();
}

}  // namespace NkGame
