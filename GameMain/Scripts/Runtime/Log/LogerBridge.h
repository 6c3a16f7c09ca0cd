#pragma once

#include "NkLibs/Base/Singleton.h"
#include "NkLibs/Interface/IGameLog.h"

namespace NkGame {

/// The sink of GameLog: hands the messages that DebugConst::LogLevel lets pass to the framework's log.
/// Errors, assertions and exceptions always pass.
class LogerBridge final : public NkLibs::Singleton<LogerBridge>, public NkLibs::IGameLog {
 public:
  /// The text of "DebugConfig.json" in the app's data folder; empty when there is none.
  std::string GetDebugSetting() override;

 private:
  void Debug(std::string_view message) override;
  void Log(std::string_view message) override;
  void Info(std::string_view message) override;
  void Error(std::string_view message) override;
  void Warning(std::string_view message) override;
  void Assert(bool condition, std::string_view message) override;
  void LogException(const std::exception& ex) override;
  void EditorError(std::string_view /*message*/) override {}
};

}  // namespace NkGame
