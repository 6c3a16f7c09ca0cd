#pragma once

#include <string>

#include "GameMain/Scripts/Runtime/Loading/LaunchMainView.h"
#include "host/ui/Window.h"

namespace NkGame {

/// The full-screen launch window. Progress runs from 0 to 100. It has no content until it is first shown.
class LaunchForm final : public NkHost::Window {
 public:
  /// Where the bar stands now, which may be on its way to another value.
  double GetCurProgress() const { return _view->m_Progress->Value(); }

  /// Moves the bar there over half a second, and shows the text at once.
  void SetProgress(double progress, std::string desc);
  /// Leaves the bar to go where it was going.
  void SetDescription(std::string desc);

  /// Empties the bar and its text.
  void Reset();

  /// Shows the registration notice of the build's channel.
  void ShowIcp();

  /// Fills the bar over half a second, runs the callback if there is one, and hides. Progress that is set
  /// meanwhile does not hold that up.
  void TweenHide(NkBase::Action<> hideCallback);

 private:
  void OnInit() override;
  void OnShown() override { Reset(); }
  void OnHidden() override { _view->m_Progress->SetValue(NkHost::ProgressBar::FULL); }

  void TweenProgress(double progress);
  void ShowPercent();

  NkHost::Handle<GameUI::Launch::LaunchMainView> _view;
};

}  // namespace NkGame
