#pragma once

#include <string>

#include "GameMain/Scripts/Runtime/Loading/BtnStyleEnum.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchPopView.h"
#include "host/ui/Window.h"

namespace NkGame {

/// The modal pop-up of the launch. It has no content until it is first shown.
class LaunchPop final : public NkHost::Window {
 public:
  /// Replaces the texts and both callbacks, either of which may be empty. A click runs its callback and hides
  /// the pop-up, unless the callback has given it new content.
  void SetContent(std::string title, std::string content, Data::BtnStyleEnum style, NkBase::Action<> confirm,
                  NkBase::Action<> cancel);

  void OnConfirmClick() { Answer(_confirmCB); }
  void OnCancelClick() { Answer(_cancelCB); }

 private:
  void OnInit() override;
  void Answer(NkBase::Action<>& callback);

  NkHost::Handle<GameUI::Launch::LaunchPopView> _view;
  NkBase::Action<> _confirmCB, _cancelCB;
  bool _awaitsAnswer = false;
};

}  // namespace NkGame
