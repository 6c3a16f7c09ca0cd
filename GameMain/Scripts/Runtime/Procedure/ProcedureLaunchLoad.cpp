#include "GameMain/Scripts/Runtime/Procedure/ProcedureLaunchLoad.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitPackage.h"
#include "NkLibs/NkConst.h"
#include "host/engine/Engine.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace NkGame {

using NkLibs::NkConst;
using Rv3::SDK::PlatformLoginManager;
using Rv3::SDK::VersionResult;

void ProcedureLaunchLoad::OnEnter() {
  UILoadMgr::Instance().InitUI();
  UILoadMgr::Instance().ShowForm();
  LaunchScreen::Show(LaunchText::StartingSdk);
  PlatformLoginManager::Instance().Initialize([this](const auto&) { StartLegs(); });
}

void ProcedureLaunchLoad::StartLegs() {
  m_VersionPending = PlatformLoginManager::Instance().IsTestOnline();
  m_NoticePending = true;
  GetVersionInfo();
  PlatformLoginManager::Instance().GetGameResUrls([this](const auto&) { FinishLeg(m_NoticePending); });
}

void ProcedureLaunchLoad::GetVersionInfo() {
  if (m_VersionPending) LaunchScreen::Show(LaunchText::CheckingAppVersion);
  PlatformLoginManager::Instance().GetCollectRes(
      [this](const std::optional<std::string>& record) { OnCollectRes(record && !record->empty()); });
}

void ProcedureLaunchLoad::OnCollectRes(bool received) {
  if (!m_VersionPending) return;
  if (!received) return OnVersionInfo(VersionResult::FAILED);
  LaunchScreen::Show(LaunchText::CheckingAppVersion);
  PlatformLoginManager::Instance().ReqVersionInfo({this, &ProcedureLaunchLoad::OnVersionInfo});
}

void ProcedureLaunchLoad::OnVersionInfo(std::int32_t state) {
  if (!m_VersionPending) return;
  if (state == VersionResult::FORCE_UPDATE) {
    LaunchScreen::AskOrQuit(LaunchText::AskUpdateApp, &OpenURL);
  } else if (state == VersionResult::FAILED) {
    LaunchScreen::AskOrQuit(LaunchText::AskRetryAppVersion, {this, &ProcedureLaunchLoad::GetVersionInfo});
  } else {
    // For the game logic. The package system keeps the address that it was given at start.
    NkConst::CDN_URL = PlatformLoginManager::RequirePlatConfig().ResUrlCdn();
    Rv3::SDK::SdkLog::Info("当前线上版本，覆盖cdn地址={0}", NkConst::CDN_URL);
    FinishLeg(m_VersionPending);
  }
}

void ProcedureLaunchLoad::FinishLeg(bool& pending) {
  if (!std::exchange(pending, false)) return;
  if (!m_VersionPending && !m_NoticePending) ChangeState<ProcedureInitPackage>();
}

void ProcedureLaunchLoad::OpenURL() {
  NkHost::Engine::OpenUrl(PlatformLoginManager::RequirePlatConfig().AppUpdateUrl());
  PlatformLoginManager::Instance().CloseApplication();
}

}  // namespace NkGame
