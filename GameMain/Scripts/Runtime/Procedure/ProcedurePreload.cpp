/*
 * Waits until all the flags in m_LoadedFlag are true, shows the progress meanwhile, and then moves
 * on to ProcedureLoadAssembly. The load events set the flags and OnUpdate polls them. The handlers
 * are subscribed on entering and unsubscribed on leaving, both through ForEachHandler, so the two
 * lists cannot drift apart. An empty map counts as done, so the first update moves on.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedurePreload.h"

#include <algorithm>

#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLoadAssembly.h"
#include "host/framework/DataLoadEvents.h"
#include "host/framework/EventComponent.h"
#include "host/framework/Log.h"

namespace NkGame {

using namespace NkHost;

namespace {

const char* Kind(const LoadConfigSuccessEventArgs&) { return "config"; }
const char* Kind(const LoadConfigFailureEventArgs&) { return "config"; }
const char* Kind(const LoadDataTableSuccessEventArgs&) { return "data table"; }
const char* Kind(const LoadDataTableFailureEventArgs&) { return "data table"; }
const char* Kind(const LoadDictionarySuccessEventArgs&) { return "dictionary"; }
const char* Kind(const LoadDictionaryFailureEventArgs&) { return "dictionary"; }

}  // namespace

template <class Event>
void ProcedurePreload::OnLoadSuccess(const Event& event) {
  if (!IsPointedToBy<ProcedurePreload>(event.UserData())) return;
  m_LoadedFlag[event.AssetName()] = true;
  Log::Info("Load {0} '{1}' OK.", Kind(event), event.AssetName());
}

template <class Event>
void ProcedurePreload::OnLoadFailure(const Event& event) {
  // A failure does not touch the flag, so an asset still marked false keeps the procedure here.
  if (!IsPointedToBy<ProcedurePreload>(event.UserData())) return;
  Log::Error("Can not load {0} '{1}' from '{1}' with error message '{2}'.", Kind(event), event.AssetName(),
             event.ErrorMessage());
}

template <class Visit>
void ProcedurePreload::ForEachHandler(Visit visit) {
  const auto visitKind = [&]<class Success, class Failure>() {
    // The actions are built anew on each pass, so Unsubscribe has to recognise them by object and
    // method.
    visit(NkBase::Action<Success>(this, &ProcedurePreload::OnLoadSuccess<Success>));
    visit(NkBase::Action<Failure>(this, &ProcedurePreload::OnLoadFailure<Failure>));
  };
  visitKind.template operator()<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>();
  visitKind.template operator()<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>();
  visitKind.template operator()<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>();
}

void ProcedurePreload::OnEnter() {
  ForEachHandler([](const auto& handler) { GameModule::Event()->Subscribe(handler); });
  m_LoadedFlag.Clear();
  m_InitConfigXml = true;
}

void ProcedurePreload::OnUpdate(float, float) {
  // Progress counts the loaded assets before the first pending one, not all that are loaded: flags
  // of true, true, false, true give 2 of 4, shown as 50. An empty map is done already, so the
  // division by Count() below never meets a zero.
  const auto firstPending = std::ranges::find_if(m_LoadedFlag, [](const auto& flag) { return !flag.second; });
  const bool done = firstPending == m_LoadedFlag.end();
  const auto loaded = static_cast<float>(firstPending - m_LoadedFlag.begin());
  LaunchScreen::Show(LaunchText::Preloading,
                     done ? 100 : loaded / static_cast<float>(m_LoadedFlag.Count()) * 100);
  if (done && m_InitConfigXml) ChangeState<ProcedureLoadAssembly>();
}

void ProcedurePreload::OnLeave(bool /*isShutdown*/) {
  // The event component may be null here, and then there is nothing to unsubscribe from.
  if (const auto events = GameModule::Event()) {
    ForEachHandler([&](const auto& handler) { events->Unsubscribe(handler); });
  }
}

}  // namespace NkGame
