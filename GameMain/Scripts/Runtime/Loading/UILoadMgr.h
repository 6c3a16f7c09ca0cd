#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Runtime/Loading/BtnStyleEnum.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchTipsSettings.h"
#include "NkLibs/Base/Singleton.h"
#include "foundation/Delegate.h"

namespace NkGame {

class LaunchForm;
class LaunchPop;

/// The launch window and its pop-up. Each is made on first need, and from then on only hidden.
class UILoadMgr final : public NkLibs::Singleton<UILoadMgr> {
 public:
  /// Loads the fonts, the tips and the UI packages. Comes first, once the language is set. Throws when one of
  /// them is missing or malformed.
  void InitUI();

  /// Those of the language in force at InitUI.
  std::shared_ptr<const Data::LabelContent> Tips() const { return _tipsSettings; }

  void ShowForm();
  /// Shows the launch window with that text, and leaves the bar alone.
  void SetProgress(std::string desc);
  /// Shows the launch window with that text, and moves the bar to a value from 0 to 100.
  void SetProgress(double progress, std::string desc);

  /// Replaces what the pop-up was asking. Either callback may be empty, and may show the pop-up again.
  void ShowPop(std::string title, std::string content, Data::BtnStyleEnum style, NkBase::Action<> confirm,
               NkBase::Action<> cancel);

  /// Takes the question away unanswered.
  void HidePop();
  void HideAll();
  /// Hides the pop-up now, and the launch window once its bar has filled. The callback runs just before that,
  /// and never when the window has not been made.
  void TweenHide(NkBase::Action<> hideCallback);

 private:
  NkHost::Handle<LaunchPop> _launchPop;
  NkHost::Handle<LaunchForm> _launchForm;
  std::shared_ptr<const Data::LabelContent> _tipsSettings;
};

}  // namespace NkGame
