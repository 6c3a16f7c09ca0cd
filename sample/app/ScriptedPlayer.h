#pragma once

#include <deque>
#include <optional>

#include "host/engine/Component.h"

namespace NkSample {

enum class Answer { Confirm, Cancel };

/// Answers the pop-ups in the player's place. Add it after the presenter, so that they are shown first.
class ScriptedPlayer final : public NkHost::Component {
 public:
  /// Gives the answers in order, and cancels once they have run out. Without a list it confirms the first
  /// download prompt and cancels any other pop-up.
  explicit ScriptedPlayer(const std::optional<std::deque<Answer>>& answers)
      : m_Answers(answers.value_or(std::deque<Answer>())), m_ConfirmsDownload(!answers) {}

 private:
  void OnLateUpdate() override;
  Answer NextAnswer();

  std::deque<Answer> m_Answers;
  bool m_ConfirmsDownload;
};

}  // namespace NkSample
