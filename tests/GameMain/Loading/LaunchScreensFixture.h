#pragma once

#include <string>
#include <vector>

#include "GameMain/Scripts/Runtime/Loading/UILoadMgr.h"
#include "host/ui/Stage.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/settings/SettingsUtils.h"
#include "tests/support/GameTest.h"

namespace NkTest {

/// A started game whose launch screens are ready to be shown, in English.
class LaunchScreensFixture : public GameTest {
 protected:
  LaunchScreensFixture() {
    StartGame();
    Speak(NkHost::SystemLanguage::English);
    ui.InitUI();
  }

  static void Speak(NkHost::SystemLanguage language) {
    NkPlatform::SettingsUtils::SetLauchLanguage(language);
    NkGame::GameModule::Localization()->SetLanguage(language);
  }

  /// Shows a pop-up that records how it is answered.
  void Ask(const std::string& message) {
    ui.ShowPop(
        "Notice", message, NkGame::Data::BtnStyleEnum::TWO,
        [=, this] { answers.push_back(message + " yes"); },
        [=, this] { answers.push_back(message + " no"); });
  }

  static NkHost::Handle<NkHost::Widget> Shown(NkHost::WidgetRole role) {
    return NkHost::Stage::Instance().Root().FindByRole(role);
  }

  NkGame::UILoadMgr& ui = NkGame::UILoadMgr::Instance();
  std::vector<std::string> answers;
};

}  // namespace NkTest
