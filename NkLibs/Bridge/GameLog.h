#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "NkLibs/Interface/IGameLog.h"
#include "foundation/Delegate.h"
#include "foundation/Format.h"

namespace NkLibs {

/// The kit's log. It forwards to the bound sink and drops everything while there is none. Any thread may log.
class GameLog final {
 public:
  /// A subscriber of BattleUI, which takes (msg, isSp). To unsubscribe a lambda later, keep its delegate.
  using BattleUILogHandler = NkBase::Action<std::string, std::int32_t>;

  /// Any thread may subscribe and unsubscribe. A handler subscribed twice is called twice, and unsubscribing
  /// removes its last subscription.
  static void SubscribeBattleUI(BattleUILogHandler handler);
  static void UnsubscribeBattleUI(const BattleUILogHandler& handler);

  /// The sink is not owned and must outlive its binding. Null unbinds.
  static void Bind(IGameLog* logger);

  static void Debug(std::string_view msg);
  static void Log(std::string_view msg);
  static void Info(std::string_view msg);
  static void Error(std::string_view msg);
  static void Warning(std::string_view msg);
  static void Assert(bool condition, std::string_view message);
  static void LogException(const std::exception& ex);
  static void EditorError(std::string_view msg);

  /// Goes to the subscribers, not to the sink.
  static void BattleUI(std::string_view msg, std::int32_t isSp);

  /// Empty without a sink.
  static std::string GetDebugSetting();

  /// These put `args` in place of {0}. A malformed `msg` is a FormatError even without a sink.
  template <class T>
  static void Debug(std::string_view msg, const T& args) {
    Debug(NkBase::Format(msg, args));
  }
  template <class T>
  static void Log(std::string_view msg, const T& args) {
    Log(NkBase::Format(msg, args));
  }
  template <class T>
  static void Info(std::string_view msg, const T& args) {
    Info(NkBase::Format(msg, args));
  }
  template <class T>
  static void Error(std::string_view msg, const T& args) {
    Error(NkBase::Format(msg, args));
  }
  template <class T>
  static void Warning(std::string_view msg, const T& args) {
    Warning(NkBase::Format(msg, args));
  }

  /// A plain int is taken for `isSp`; write BattleUI<int>(msg, 7) to format one.
  template <class T>
  static void BattleUI(std::string_view msg, const T& args) {
    BattleUI(NkBase::Format(msg, args), 0);
  }
};

}  // namespace NkLibs
