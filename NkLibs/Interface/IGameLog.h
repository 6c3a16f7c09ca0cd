#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace NkLibs {

/// The sink behind GameLog. It is called on the thread that logs.
class IGameLog {
 public:
  virtual ~IGameLog() = default;

  virtual void Debug(std::string_view message) = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void Info(std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
  virtual void Warning(std::string_view message) = 0;
  virtual void Assert(bool condition, std::string_view message) = 0;
  virtual void LogException(const std::exception& ex) = 0;
  virtual void EditorError(std::string_view message) = 0;

  /// The host's debug settings text, empty when it has none.
  virtual std::string GetDebugSetting() = 0;
};

}  // namespace NkLibs
