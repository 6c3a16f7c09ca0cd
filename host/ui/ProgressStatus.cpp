/*
 * Finds the topmost visible progress widget and reads its percentage and the status label inside
 * it; without such a label the text is empty.
 */
#include "host/ui/ProgressStatus.h"

#include "host/ui/ProgressBar.h"
#include "host/ui/Stage.h"

namespace NkHost {

std::optional<ProgressStatus> ProgressStatus::Current() {
  const auto bar = Stage::Instance().Root().FindByRole(WidgetRole::Progress).As<ProgressBar>();
  if (!bar) return std::nullopt;
  const auto label = bar->FindByRole(WidgetRole::Status).As<Label>();
  return ProgressStatus{bar->Percent(), label ? label->text : ""};
}

}  // namespace NkHost
