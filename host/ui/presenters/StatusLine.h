#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "host/engine/EngineLog.h"

namespace NkHost {

/// The last line of a terminal, rewritten in place. It makes way for the engine log's lines, from any thread.
class StatusLine {
 public:
  /// The descriptor stays the caller's.
  explicit StatusLine(int output);
  ~StatusLine();

  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  /// False for a file, a pipe or a dumb terminal, where Set does nothing.
  bool CanRewrite() const { return m_CanRewrite; }

  /// Writes only when the line reads otherwise, so call it every frame. An empty text removes the line.
  void Set(std::string_view text);
  /// Adds a line that stays.
  void Print(std::string_view text);

 private:
  void OnLog(LogChannel, std::string_view) { Set(""); }
  void Write(std::string_view bytes) const;

  const int m_Output;
  const bool m_CanRewrite;
  std::mutex m_Mutex;
  std::string m_Text;
};

}  // namespace NkHost
