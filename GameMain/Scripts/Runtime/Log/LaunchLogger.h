#pragma once

#include <cstdint>
#include <string_view>

#include "NkLibs/Base/Singleton.h"
#include "foundation/Format.h"

namespace NkGame {

/// A level filter in front of the engine log. Any thread may write. A message that has arguments is a
/// composite format; one that has none is written as it stands.
class LaunchLogger final : public NkLibs::Singleton<LaunchLogger> {
 public:
  enum class LogLevel : std::int32_t { INFO, Successd, ASSERT, WARNING, ERROR, EXCEPTION };
  enum class OutputType : std::int32_t { NONE = 0, EDITOR = 1, GUI = 2, FILE = 4 };

  template <class... Args>
  static void LogInfo(std::string_view message, const Args&... args) {
    Instance().Log(LogLevel::INFO, message, args...);
  }
  template <class... Args>
  static void LogInfoSuccess(std::string_view message, const Args&... args) {
    Instance().Log(LogLevel::Successd, message, args...);
  }
  template <class... Args>
  static void LogWarning(std::string_view message, const Args&... args) {
    Instance().Log(LogLevel::WARNING, message, args...);
  }
  template <class... Args>
  static void LogError(std::string_view message, const Args&... args) {
    Instance().Log(LogLevel::ERROR, message, args...);
  }
  template <class... Args>
  static void LogException(std::string_view message, const Args&... args) {
    Instance().Log(LogLevel::EXCEPTION, message, args...);
  }

  /// Writes to the error channel when the condition is false, and formats only then.
  template <class... Args>
  static void LogAssert(bool condition, std::string_view message, const Args&... args) {
    if (!condition) Instance().Log(LogLevel::ASSERT, message.empty() ? "Assert Failed" : message, args...);
  }

 private:
  void Log(LogLevel type, std::string_view logString) const;

  template <class... Args>
  void Log(LogLevel type, std::string_view format, const Args&... args) const {
    Log(type, std::string_view(NkBase::Format(format, args...)));
  }

  const LogLevel _filterLevel = LogLevel::INFO;
  const OutputType _outputType = OutputType::EDITOR;
};

}  // namespace NkGame
