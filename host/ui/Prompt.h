#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/ui/Button.h"

namespace NkHost {

/// The question that a modal window asks, read from its widgets' roles, and a way to answer it without a
/// pointer.
class Prompt {
 public:
  /// That of the topmost modal window, if one is showing.
  static std::optional<Prompt> Current();

  std::string title, message;
  /// The buttons' captions.
  std::string confirmTitle, cancelTitle;

  /// Clicks that button. Does nothing once this is no longer the current prompt.
  void Confirm() const { Answer(m_Confirm); }
  void Cancel() const { Answer(m_Cancel); }

  /// A question that is asked again after an answer is another prompt, even in the same words.
  friend bool operator==(const Prompt&, const Prompt&) = default;

 private:
  void Answer(const Handle<Button>& button) const;

  Handle<Button> m_Confirm, m_Cancel;
  std::int64_t m_EarlierClicks = 0;
};

}  // namespace NkHost
