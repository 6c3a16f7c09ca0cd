#pragma once

#include <optional>
#include <string>

#include "host/engine/Component.h"
#include "host/ui/ProgressStatus.h"
#include "host/ui/Prompt.h"
#include "host/ui/presenters/StatusLine.h"

namespace NkHost {

/// File descriptors, which stay the caller's.
struct TerminalSettings {
  /// Standard input. Without one, prompts are shown and left for somebody else to answer: in a late update
  /// that comes after the presenter's, so that it has seen them.
  std::optional<int> input = 0;
  /// Standard error, where the engine log goes too.
  int output = 2;
};

/// Shows the stage as text: its progress as a line, and a modal window as a question to answer with y or n.
/// The end of the input cancels. It never waits for the player.
///
/// On a terminal the progress line is rewritten in place below the log. Anywhere else it is a plain line for
/// each new text and each quarter of the bar.
class TerminalPresenter final : public Component {
 public:
  explicit TerminalPresenter(TerminalSettings settings = {})
      : m_Input(settings.input), m_Line(settings.output) {}

 private:
  void OnLateUpdate() override;
  void OnQuit() override { m_Line.Set(""); }

  void ShowProgress(const std::optional<ProgressStatus>& progress);
  void Announce(const Prompt& prompt);
  void Ask(const Prompt& prompt);
  std::optional<std::string> ReadLine();

  std::optional<int> m_Input;
  bool m_InputEnded = false;
  std::string m_Typed;
  StatusLine m_Line;
  std::optional<ProgressStatus> m_Printed;  // as coarse as plain lines tell it
  std::optional<Prompt> m_Announced;
};

}  // namespace NkHost
