#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Format.h"
#include "foundation/SharedListenerList.h"

namespace NkHost {

enum class FrameworkLogLevel { Debug, Info, Warning, Error, Fatal };

/// Where the framework's lines go. Called on the thread that logs.
class ILogHelper {
 public:
  virtual ~ILogHelper() = default;
  virtual void Log(FrameworkLogLevel level, std::string_view message) = 0;
};

/// The framework's log. Any thread may write. A message that has arguments is a composite format; one that
/// has none is written as it stands.
class Log {
 public:
  /// Without a helper the lines go straight to the engine log.
  static void SetHelper(std::shared_ptr<ILogHelper> helper);

  /// Told of each fatal line, on the thread that logs. The program goes on, so the app decides what follows.
  static NkBase::SharedListenerList<void(std::string_view)>& FatalLogged();

  template <class... Args>
  static void Debug(std::string_view message, const Args&... args) {
    Write(FrameworkLogLevel::Debug, message, args...);
  }
  template <class... Args>
  static void Info(std::string_view message, const Args&... args) {
    Write(FrameworkLogLevel::Info, message, args...);
  }
  template <class... Args>
  static void Warning(std::string_view message, const Args&... args) {
    Write(FrameworkLogLevel::Warning, message, args...);
  }
  template <class... Args>
  static void Error(std::string_view message, const Args&... args) {
    Write(FrameworkLogLevel::Error, message, args...);
  }
  template <class... Args>
  static void Fatal(std::string_view message, const Args&... args) {
    Write(FrameworkLogLevel::Fatal, message, args...);
  }

  /// A fatal line when the condition is false. The program goes on.
  static void Assert(bool condition, std::string_view message) {
    if (!condition) Fatal(message);
  }

 private:
  static void Write(FrameworkLogLevel level, std::string_view message);

  template <class... Args>
  static void Write(FrameworkLogLevel level, std::string_view format, const Args&... args) {
    Write(level, NkBase::Format(format, args...));
  }
};

}  // namespace NkHost
