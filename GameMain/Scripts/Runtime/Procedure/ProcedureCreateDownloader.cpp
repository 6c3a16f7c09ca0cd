/*
 * Finds out how much has to be downloaded and decides where the launch goes next. OnEnter shows
 * the text, reports the step and starts a routine, which makes the downloader after a short delay.
 * With nothing to fetch, the routine goes straight to ProcedureDownloadOver. Otherwise it asks the
 * player, and confirming leads to ProcedureDownloadFile.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureCreateDownloader.h"

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadFile.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadOver.h"
#include "host/engine/Engine.h"
#include "host/framework/Log.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

using namespace NkHost;
using namespace std::chrono_literals;

namespace {

constexpr int PARALLEL_FILES = 10, RETRIES = 3;

}  // namespace

void ProcedureCreateDownloader::OnEnter() {
  Log::Info("创建补丁下载器");
  LaunchScreen::Show(LaunchText::CreatingDownloader);
  Rv3::SDK::PlatformLoginManager::Instance().ReportLaunchStep(Rv3::SDK::LaunchStep::CREATE_DOWNLOADER);
  StartRoutine(CreateDownloader());
}

NkBase::Task<> ProcedureCreateDownloader::CreateDownloader() {
  co_await Engine::Delay(500ms);
  // The downloader is not passed on: ProcedureDownloadFile gets its own from the resource
  // component, through Downloader().
  const auto downloader = GameModule::Resource()->CreateResourceDownloader(PARALLEL_FILES, RETRIES);
  if (downloader->TotalCount() == 0) {
    Log::Info("Not found any download files !");
    // Ends the routine as well, so the player is not asked about zero files.
    co_return ChangeState<ProcedureDownloadOver>();
  }

  Log::Info("Found total {0} files that need download ！", downloader->TotalCount());
  const auto download = [this] { ChangeState<ProcedureDownloadFile>(); };
  // The floor of 0.1 keeps a small download from being shown as 0.0: 20480 bytes read "0.1".
  LaunchScreen::AskOrQuit(LaunchText::AskDownload, download, downloader->TotalCount(),
                          LaunchScreen::Megabytes(downloader->TotalBytes(), 0.1f));
}

}  // namespace NkGame
