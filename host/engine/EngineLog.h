#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "foundation/Delegate.h"

namespace NkHost {

enum class LogChannel { Info, Warning, Error, Exception };

/// The engine's console log. Any thread may write, with or without a running engine.
class EngineLog {
 public:
  /// Called on the thread that logs, for one line at a time.
  using Listener = NkBase::Action<LogChannel, std::string_view>;

  static void Write(LogChannel channel, std::string_view text);
  static void Info(std::string_view text) { Write(LogChannel::Info, text); }
  static void Warning(std::string_view text) { Write(LogChannel::Warning, text); }
  static void Error(std::string_view text) { Write(LogChannel::Error, text); }
  static void Exception(const std::exception_ptr& error);

  /// Runs a callback and logs what it lets escape.
  template <class F>
  static void Guard(F&& callback) {
    try {
      std::forward<F>(callback)();
    } catch (...) {
      Exception(std::current_exception());
    }
  }

  /// Where the lines are shown. Without an output they go to standard error.
  static void SetOutput(Listener output);

  /// For those who want to see the lines as well. They are told before the output is.
  static void AddListener(Listener listener);
  static void RemoveListener(const Listener& listener);
};

}  // namespace NkHost
