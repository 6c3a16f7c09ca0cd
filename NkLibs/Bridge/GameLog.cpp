#include "NkLibs/Bridge/GameLog.h"

#include <atomic>
#include <utility>

#include "foundation/SharedListenerList.h"

namespace NkLibs {
namespace {

constinit std::atomic<IGameLog*> s_Logger = nullptr;

template <class Operation, class... Args>
void Forward(Operation operation, const Args&... args) {
  if (IGameLog* logger = s_Logger) (logger->*operation)(args...);
}

NkBase::SharedListenerList<void(std::string, std::int32_t)>& BattleUISubscribers() {
  static auto& s_Subscribers = *new NkBase::SharedListenerList<void(std::string, std::int32_t)>();
  return s_Subscribers;
}

}  // namespace

void GameLog::SubscribeBattleUI(BattleUILogHandler handler) { BattleUISubscribers().Add(std::move(handler)); }
void GameLog::UnsubscribeBattleUI(const BattleUILogHandler& handler) {
  BattleUISubscribers().Remove(handler);
}

void GameLog::Bind(IGameLog* logger) { s_Logger = logger; }

void GameLog::Debug(std::string_view msg) { Forward(&IGameLog::Debug, msg); }
void GameLog::Log(std::string_view msg) { Forward(&IGameLog::Log, msg); }
void GameLog::Info(std::string_view msg) { Forward(&IGameLog::Info, msg); }
void GameLog::Error(std::string_view msg) { Forward(&IGameLog::Error, msg); }
void GameLog::Warning(std::string_view msg) { Forward(&IGameLog::Warning, msg); }
void GameLog::Assert(bool condition, std::string_view message) {
  Forward(&IGameLog::Assert, condition, message);
}
void GameLog::LogException(const std::exception& ex) { Forward(&IGameLog::LogException, ex); }
void GameLog::EditorError(std::string_view msg) { Forward(&IGameLog::EditorError, msg); }

void GameLog::BattleUI(std::string_view msg, std::int32_t isSp) {
  BattleUISubscribers()(std::string(msg), isSp);
}

std::string GameLog::GetDebugSetting() {
  IGameLog* logger = s_Logger;
  return logger ? logger->GetDebugSetting() : std::string();
}

}  // namespace NkLibs
