/*
 * Follows three SDK answers as legs and moves on to ProcedureInitPackage once the version and
 * notice legs are both settled. Initialisation comes first, and its callback starts the other two
 * side by side. Request stamps the time of asking, OnUpdate fails a leg whose stamp is too old,
 * and Finish settles a leg once, so that repeated answers change nothing. The legs share one retry
 * pop-up.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLaunchLoad.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitPackage.h"
#include "NkLibs/NkConst.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace NkGame {

using NkHost::Engine;
using NkLibs::NkConst;
using Rv3::SDK::PlatformLoginManager;
using Rv3::SDK::VersionResult;

void ProcedureLaunchLoad::OnEnter() {
  m_Init = {.request = &ProcedureLaunchLoad::ReInitialize, .pending = true};
  m_Version = {.request = &ProcedureLaunchLoad::GetVersionInfo};
  m_Notice = {.request = &ProcedureLaunchLoad::GetGameResUrls};
  m_AskingAgain = m_UpdateDue = false;

  UILoadMgr::Instance().InitUI();
  UILoadMgr::Instance().ShowForm();
  LaunchScreen::Show(LaunchText::StartingSdk);
  // The first request registers the callbacks through Initialize; the leg's own request,
  // ReInitialize, serves the retries.
  Request(m_Init, &ProcedureLaunchLoad::Initialize);
}

void ProcedureLaunchLoad::OnUpdate(float, float) {
  const NkHost::Duration now = Engine::Clock().ActiveTime();
  for (Leg* leg : {&m_Init, &m_Version, &m_Notice}) {
    if (leg->askedAt && now - *leg->askedAt >= SDK_ANSWER_DEADLINE) Fail(*leg);
  }
}

void ProcedureLaunchLoad::Initialize() {
  PlatformLoginManager::Instance().Initialize([this](const auto&) { StartLegs(); },
                                              {this, &ProcedureLaunchLoad::OnInitFailed});
}

// Answered through the callback of Initialize, which the agent keeps: the SDK is asked again until it has
// started, and after that the callback runs at once.
void ProcedureLaunchLoad::ReInitialize() { PlatformLoginManager::Instance().ReInitialize(); }

void ProcedureLaunchLoad::OnInitFailed(std::int32_t inARow) {
  // The first three failures in a row pass without a pop-up, though the deadline can still fail
  // the leg meanwhile.
  if (m_Init.pending && inARow >= INIT_FAILURES_TO_ASK) Fail(m_Init);
}

void ProcedureLaunchLoad::StartLegs() {
  if (!Finish(m_Init)) return;
  // Both flags are set before either request, since an answer that came at once would otherwise
  // find the other leg settled and move on too early. When IsTestOnline is false, the version leg
  // counts as settled, and its answer is dropped in OnCollectRes.
  m_Version.pending = PlatformLoginManager::Instance().IsTestOnline();
  m_Notice.pending = true;
  Request(m_Version, &ProcedureLaunchLoad::GetVersionInfo);
  Request(m_Notice, &ProcedureLaunchLoad::GetGameResUrls);
}

void ProcedureLaunchLoad::GetVersionInfo() {
  if (m_Version.pending) LaunchScreen::Show(LaunchText::CheckingAppVersion);
  PlatformLoginManager::Instance().GetCollectRes(
      [this](const std::optional<std::string>& record) { OnCollectRes(record && !record->empty()); });
}

void ProcedureLaunchLoad::OnCollectRes(bool received) {
  if (!m_Version.pending) return;
  if (!received) return OnVersionInfo(VersionResult::FAILED);
  // Stops the deadline but leaves the leg pending until OnVersionInfo settles it.
  Heard(m_Version);
  LaunchScreen::Show(LaunchText::CheckingAppVersion);
  // A web request, which ends by itself.
  PlatformLoginManager::Instance().ReqVersionInfo({this, &ProcedureLaunchLoad::OnVersionInfo});
}

void ProcedureLaunchLoad::OnVersionInfo(std::int32_t state) {
  if (!m_Version.pending) return;
  if (state == VersionResult::FORCE_UPDATE) {
    // The version leg stays pending from here on, so a notice that comes later cannot move the
    // launch on.
    m_UpdateDue = true;
    // Also keeps Heard from hiding the update pop-up when a late answer comes for a failed leg.
    m_AskingAgain = false;
    for (Leg* leg : {&m_Init, &m_Version, &m_Notice}) leg->askedAt.reset();
    LaunchScreen::AskOrQuit(LaunchText::AskUpdateApp, &OpenURL);
  } else if (state == VersionResult::FAILED) {
    Fail(m_Version);
  } else {
    // For the game logic. The package system keeps the address that it was given at start.
    NkConst::CDN_URL = PlatformLoginManager::RequirePlatConfig().ResUrlCdn();
    Rv3::SDK::SdkLog::Info("当前线上版本，覆盖cdn地址={0}", NkConst::CDN_URL);
    FinishLeg(m_Version);
  }
}

void ProcedureLaunchLoad::GetGameResUrls() {
  PlatformLoginManager::Instance().GetGameResUrls([this](const auto&) { FinishLeg(m_Notice); });
}

void ProcedureLaunchLoad::OpenURL() {
  NkHost::Engine::OpenUrl(PlatformLoginManager::RequirePlatConfig().AppUpdateUrl());
  PlatformLoginManager::Instance().CloseApplication();
}

void ProcedureLaunchLoad::Request(Leg& leg, void (ProcedureLaunchLoad::*request)()) {
  // Set first: the answer may come at once.
  if (leg.pending && !m_UpdateDue) leg.askedAt = Engine::Clock().ActiveTime();
  try {
    (this->*request)();
  } catch (...) {
    // If the leg was settled before the throw, the error is only logged.
    NkHost::EngineLog::Error(NkBase::Describe(std::current_exception()));
    if (leg.pending) Fail(leg);
  }
}

void ProcedureLaunchLoad::Heard(Leg& leg) {
  leg.askedAt.reset();
  if (!std::exchange(leg.failed, false) || !m_AskingAgain) return;
  if (m_Init.failed || m_Version.failed || m_Notice.failed) return;
  m_AskingAgain = false;
  UILoadMgr::Instance().HidePop();
}

bool ProcedureLaunchLoad::Finish(Leg& leg) {
  if (!std::exchange(leg.pending, false)) return false;
  Heard(leg);
  return true;
}

void ProcedureLaunchLoad::FinishLeg(Leg& leg) {
  if (Finish(leg) && !m_Version.pending && !m_Notice.pending) ChangeState<ProcedureInitPackage>();
}

void ProcedureLaunchLoad::Fail(Leg& leg) {
  leg.askedAt.reset();
  leg.failed = true;
  // While the pop-up is open, another failure only marks its leg, and the same confirmation asks
  // for that one too.
  if (m_UpdateDue || std::exchange(m_AskingAgain, true)) return;
  LaunchScreen::AskOrQuit(LaunchText::AskRetryAppVersion, {this, &ProcedureLaunchLoad::RetryFailed});
}

void ProcedureLaunchLoad::RetryFailed() {
  // Cleared before the requests, because one of them may fail at once and must be able to open the
  // pop-up again.
  m_AskingAgain = false;
  for (Leg* leg : {&m_Init, &m_Version, &m_Notice}) {
    if (std::exchange(leg->failed, false)) Request(*leg, leg->request);
  }
}

}  // namespace NkGame
