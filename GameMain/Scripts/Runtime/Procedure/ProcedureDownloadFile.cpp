/*
 * Runs the resource component's downloader and shows how far it has got. BeginDownload sets the
 * callbacks, starts the downloader and waits for it to finish. Success leads to
 * ProcedureDownloadOver; an error brings up a pop-up, and confirming it goes back to
 * ProcedureCreateDownloader.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadFile.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureCreateDownloader.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadOver.h"
#include "host/framework/Log.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

using namespace NkHost;

namespace {

void ShowProgress(const DownloadProgress& progress) {
  // A fraction of 0.75 puts the bar at 75. The sizes have no floor here, so the first bytes still
  // read "0.0".
  LaunchScreen::Show(LaunchScreen::Percent(progress.Fraction()), LaunchText::Downloading,
                     LaunchScreen::Megabytes(progress.doneBytes),
                     LaunchScreen::Megabytes(progress.totalBytes));
}

}  // namespace

void ProcedureDownloadFile::OnEnter() {
  Log::Info("开始下载更新文件！");
  Rv3::SDK::PlatformLoginManager::Instance().ReportLaunchStep(Rv3::SDK::LaunchStep::DOWNLOAD_FILE);
  LaunchScreen::Show(LaunchText::DownloadStarted);
  StartRoutine(BeginDownload());
}

NkBase::Task<> ProcedureDownloadFile::BeginDownload() {
  const auto downloader = GameModule::Resource()->Downloader();
  // Both callbacks are set before Begin, so that an early error or progress report is not missed.
  downloader->onError = {this, &ProcedureDownloadFile::OnDownloadError};
  downloader->onProgress = &ShowProgress;
  downloader->Begin();
  co_await downloader->WhenDone();
  // After a failure the routine simply ends, and the way on is the player's answer to the pop-up
  // of OnDownloadError.
  if (downloader->Succeeded()) ChangeState<ProcedureDownloadOver>();
}

void ProcedureDownloadFile::OnDownloadError(const std::string& error) {
  Log::Error(error);
  LaunchScreen::AskOrQuit(LaunchText::AskRetryDownload, [this] { ChangeState<ProcedureCreateDownloader>(); });
}

}  // namespace NkGame
