/*
 * Answers an open pop-up during the late update, one per frame. NextAnswer is asked only while a
 * pop-up is showing, so idle frames use up nothing from the script.
 */
#include "sample/app/ScriptedPlayer.h"

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureCreateDownloader.h"
#include "host/engine/EngineLog.h"
#include "host/framework/ProcedureComponent.h"
#include "host/ui/Prompt.h"

namespace NkSample {

void ScriptedPlayer::OnLateUpdate() {
  const auto prompt = NkHost::Prompt::Current();
  if (!prompt) return;
  const bool confirms = NextAnswer() == Answer::Confirm;
  NkHost::EngineLog::Info("> " + (confirms ? prompt->confirmTitle : prompt->cancelTitle));
  confirms ? prompt->Confirm() : prompt->Cancel();
}

Answer ScriptedPlayer::NextAnswer() {
  const bool asksForDownload = NkGame::GameModule::Procedure()->IsIn<NkGame::ProcedureCreateDownloader>();
  // The exchange comes second, so that a pop-up of another step does not spend the single
  // confirmation.
  if (asksForDownload && std::exchange(m_ConfirmsDownload, false)) return Answer::Confirm;
  if (m_Answers.empty()) return Answer::Cancel;
  const Answer next = m_Answers.front();
  m_Answers.pop_front();
  return next;
}

}  // namespace NkSample
