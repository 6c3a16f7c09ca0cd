/*
 * Keeps what the game logs as lines of text that a test can compare. It binds itself as GameLog's
 * sink when constructed, and each kind of message then passes through Record, which puts the kind
 * in front.
 */
#pragma once

#include <string>
#include <vector>

#include "NkLibs/Bridge/GameLog.h"
#include "foundation/TypeName.h"

namespace NkTest {

/// GameLog's sink for as long as it lives.
class RecordingGameLog : public NkLibs::IGameLog {
 public:
  RecordingGameLog() { NkLibs::GameLog::Bind(this); }
  // Leaves no sink bound, rather than the one before, so two recorders should not overlap.
  ~RecordingGameLog() override { NkLibs::GameLog::Bind(nullptr); }

  void Debug(std::string_view message) override { Record("Debug", message); }
  void Log(std::string_view message) override { Record("Log", message); }
  void Info(std::string_view message) override { Record("Info", message); }
  void Error(std::string_view message) override { Record("Error", message); }
  void Warning(std::string_view message) override { Record("Warning", message); }
  void EditorError(std::string_view message) override { Record("EditorError", message); }
  void Assert(bool condition, std::string_view message) override {
    // An assertion that holds leaves no line.
    if (!condition) Record("Assert", message);
  }
  void LogException(const std::exception& ex) override {
    // typeid looks through the reference, so the line names the exception's actual class, not
    // std::exception.
    Record(NkBase::ShortTypeName(typeid(ex)), ex.what());
  }
  std::string GetDebugSetting() override { return debugSetting; }

  /// Like "Warning: message", or for an exception "EmitException: message".
  std::vector<std::string> lines;
  std::string debugSetting;

 private:
  void Record(const std::string& kind, std::string_view message) {
    lines.push_back(kind + ": " + std::string(message));
  }
};

}  // namespace NkTest
