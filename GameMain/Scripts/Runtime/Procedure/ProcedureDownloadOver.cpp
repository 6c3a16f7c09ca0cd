/*
 * Reports and shows that the download stage is over, then moves on to ProcedureClearCache.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadOver.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureClearCache.h"
#include "host/framework/Log.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

using Rv3::SDK::PlatformLoginManager;

// Also entered when ProcedureCreateDownloader found nothing to fetch, so these reports do not mean
// that files were downloaded.
void ProcedureDownloadOver::OnEnter() {
  PlatformLoginManager::Instance().ReportLaunchStep(Rv3::SDK::LaunchStep::DOWNLOAD_OVER);
  PlatformLoginManager::Instance().ReportStatsEvent("update");
  NkHost::Log::Info("下载完成!!!");
  LaunchScreen::Show(LaunchText::DownloadOver);
}

// The change is made from an update and not from OnEnter, so entering is complete before this
// procedure is left.
void ProcedureDownloadOver::OnUpdate(float, float) { ChangeState<ProcedureClearCache>(); }

}  // namespace NkGame
