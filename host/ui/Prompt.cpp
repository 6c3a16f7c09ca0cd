/*
 * Takes a snapshot of the topmost modal window's texts and buttons, and answers it by clicking
 * through the Stage. Missing labels or buttons leave their texts empty.
 */
#include "host/ui/Prompt.h"

#include "host/ui/Stage.h"

namespace NkHost {

std::optional<Prompt> Prompt::Current() {
  const Handle<Window> window = Stage::Instance().ModalWindow();
  if (!window) return std::nullopt;

  Prompt prompt;
  // The count marks the moment: after any click on the stage, Current() differs from this prompt,
  // so Answer cannot click a second time.
  prompt.m_EarlierClicks = Stage::Instance().ClickCount();
  prompt.m_Confirm = window->FindByRole(WidgetRole::Confirm).As<Button>();
  prompt.m_Cancel = window->FindByRole(WidgetRole::Cancel).As<Button>();
  if (prompt.m_Confirm) prompt.confirmTitle = prompt.m_Confirm->Title();
  if (prompt.m_Cancel) prompt.cancelTitle = prompt.m_Cancel->Title();
  if (const auto label = window->FindByRole(WidgetRole::Title).As<Label>()) prompt.title = label->text;
  if (const auto label = window->FindByRole(WidgetRole::Message).As<Label>()) prompt.message = label->text;
  return prompt;
}

void Prompt::Answer(const Handle<Button>& button) const {
  if (button && Current() == *this) Stage::Instance().Click(*button);
}

}  // namespace NkHost
