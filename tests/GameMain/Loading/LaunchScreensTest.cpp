/*
 * Checks the launch window, its progress bar and its pop-up through UILoadMgr, and the resources
 * they are built from. Most tests call the manager, let time pass with Step or StepFor, then look
 * at the widgets or at the state in ProgressStatus::Current and Prompt::Current. Those two are
 * empty while nothing is shown. The fixture has already started the game in English and called
 * InitUI, so a test that needs other resources or another language sets them up again itself.
 */
#include <array>
#include <set>

#include "GameMain/Scripts/Runtime/Loading/LaunchForm.h"
#include "NkLibs/NkVersion.h"
#include "host/engine/Files.h"
#include "host/engine/Sprite.h"
#include "host/ui/ProgressStatus.h"
#include "host/ui/Prompt.h"
#include "host/ui/UIPackage.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "tests/GameMain/Loading/LaunchScreensFixture.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;
using GameUI::Launch::ProgressBarView;
using NkGame::Data::BtnStyleEnum;

using LaunchScreens = LaunchScreensFixture;

// The bar rises in each of 24 steps but stays below 100, and the 25th brings it there.
TEST_F(LaunchScreens, TheBarMovesForHalfASecondAndItsLabelIsRoundedDown) {
  ui.SetProgress(100, "Loading");
  const Handle<ProgressBarView> bar = Shown(WidgetRole::Progress).As<ProgressBarView>();
  EXPECT_EQ(bar->m_desc->text, "Loading");
  EXPECT_EQ(bar->m_value->text, "0%");
  for (int frame = 1; frame < 25; ++frame) {
    const double before = bar->Value();
    Step();
    EXPECT_THAT(bar->Value(), AllOf(Gt(before), Lt(100)));
    // The cast cuts off the fraction, so 99.6 is shown as 99% and the label can't claim 100%
    // before the bar has arrived.
    EXPECT_EQ(bar->m_value->text, std::to_string(static_cast<int>(bar->Value())) + "%");
  }
  Step();
  EXPECT_EQ(bar->m_value->text, "100%");
}

TEST_F(LaunchScreens, TheWindowShowsTheVersionAndTheChannelsNotice) {
  // Sets the channel before the form is shown, since the notice is chosen for the channel. The
  // view is reached as the parent of the progress bar.
  const auto viewIn = [&](std::string_view channel) {
    Rv3::SDK::PlatformLoginManager::Instance().SetChannel(channel);
    Object::Create<NkGame::LaunchForm>()->Show();
    return Shown(WidgetRole::Progress)->Parent().As<GameUI::Launch::LaunchMainView>();
  };
  const auto usual = viewIn("dev");
  EXPECT_EQ(usual->m_version->text,
            std::string(NkLibs::NkVersion::Version) + "." + std::to_string(NkLibs::NkVersion::BuildId));
  EXPECT_EQ(viewIn("wx")->m_icp->text, usual->m_icp->text);
  EXPECT_NE(viewIn("taptap")->m_icp->text, usual->m_icp->text);
}

TEST_F(LaunchScreens, ANewTextLetsTheBarArriveAndShowingAgainEmptiesIt) {
  ui.SetProgress(40, "y");
  Step();
  // Only the text changes here. The bar must still travel on to the 40 set before, not stop where
  // one step has taken it.
  ui.SetProgress("x");
  StepFor(1s);
  EXPECT_EQ(ProgressStatus::Current(), (ProgressStatus{40, "x"}));

  ui.SetProgress(80, "z");
  Ask("Go on?");
  ui.HideAll();
  EXPECT_FALSE(ProgressStatus::Current());
  EXPECT_FALSE(Prompt::Current());
  // The move towards 80 was under way when everything was hidden. It must not go on in the new
  // window, so the bar is still at 0 a second later.
  ui.ShowForm();
  StepFor(1s);
  EXPECT_EQ(ProgressStatus::Current(), (ProgressStatus{0, ""}));
}

// The first callback adds 10 and the second adds 1, so the total tells which of them ran. The
// final 1 means that the call without a window dropped its callback and the other ran once. The
// pop-up goes at once, while the window stays for 480 ms and is gone one step later, even though
// the bar has been given a new target.
TEST_F(LaunchScreens, TweenHideEndsOnTimeThoughProgressIsSetMeanwhile) {
  int calls = 0;
  ui.TweenHide([&] { calls += 10; });  // there is no window yet
  ui.ShowForm();
  Ask("Go on?");
  ui.TweenHide([&] { ++calls; });
  EXPECT_FALSE(Prompt::Current());
  ui.SetProgress(100, "Entering");
  StepFor(480ms);
  EXPECT_TRUE(ProgressStatus::Current());
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_FALSE(ProgressStatus::Current());
  StepFor(1s);
  EXPECT_EQ(calls, 1);
}

TEST_F(LaunchScreens, ThePopUpRunsTheLatestCallbackOnce) {
  Ask("first");
  // A copy of the prompt, which outlives the pop-up it came from. Confirming it after the second
  // Ask must do nothing, or "first yes" would be among the answers.
  const Prompt replaced = *Prompt::Current();
  Ask("second");
  replaced.Confirm();
  const Prompt prompt = *Prompt::Current();
  EXPECT_THAT((std::array{prompt.title, prompt.message, prompt.confirmTitle, prompt.cancelTitle}),
              ElementsAre("Notice", "second", "Confirm", "Cancel"));
  prompt.Cancel();
  // The first Cancel has already closed the pop-up, so this one must not run the callback again.
  prompt.Cancel();
  EXPECT_THAT(answers, ElementsAre("second no"));
  EXPECT_FALSE(Prompt::Current());

  // Both callbacks may be null: confirming then just closes the pop-up and logs no error.
  ui.ShowPop("Notice", "third", BtnStyleEnum::CONFIRM_ONLY, nullptr, nullptr);
  EXPECT_TRUE(Shown(WidgetRole::Cancel));
  Prompt::Current()->Confirm();
  EXPECT_FALSE(Prompt::Current());
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

// The callback opens a new pop-up while the first is being answered. The answer must therefore not
// close whatever is open once the callback returns, or the new question would vanish.
TEST_F(LaunchScreens, ACallbackThatAsksAgainLeavesThePopUpUp) {
  ui.ShowPop(
      "Notice", "Retry?", BtnStyleEnum::TWO, [&] { Ask("Retry?"); }, nullptr);
  const Prompt first = *Prompt::Current();
  first.Confirm();
  // The two prompts have the same title and message and must still compare as different. An empty
  // Current fails here too, before it is dereferenced below.
  ASSERT_THAT(Prompt::Current(), Optional(Ne(first)));
  Prompt::Current()->Confirm();
  EXPECT_THAT(answers, ElementsAre("Retry? yes"));
  EXPECT_FALSE(Prompt::Current());
}

TEST_F(LaunchScreens, TipsFallBackToTheFirstLanguage) {
  // The scene holds no tips object, so the tips that the manager has must come from the resources.
  EXPECT_FALSE(Engine::Scene().Find<NkGame::Data::LaunchTipsSettings>("LaunchTips"));
  const auto asset = Engine::Resources().Load<NkGame::Data::LaunchTipsSettings>("Launch/LaunchTips");
  EXPECT_EQ(asset->GetCurLanguageTips(asset->tips[3].language), asset->tips[3].content);
  EXPECT_EQ(asset->GetCurLanguageTips("Turkish"), asset->tips[0].content);
  EXPECT_TRUE(ui.Tips());
}

TEST_F(LaunchScreens, BrokenResourcesAreClearErrors) {
  const std::filesystem::path resources = UseOwnResources();
  StartGame();
  const auto failsWith = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
  const auto init = [&] { ui.InitUI(); };

  ReplaceFile(resources / "Launch/Launch.json", NkBase::AsBytes(R"({"name": "Launch", "items": {}})"));
  // A package without items is still accepted here. The fault only shows when a view is created
  // from it, and a pop-up that failed must not leave a prompt behind.
  ui.InitUI();
  EXPECT_THAT([&] { ui.ShowForm(); }, failsWith("UI_launch_main is invalid"));
  EXPECT_THAT([&] { Ask("Go on?"); }, failsWith("UI_launch_pop is invalid"));
  EXPECT_FALSE(Prompt::Current());

  // A holds B and B holds A, so building either without a check would never end.
  UIPackage::AddText("Ring", R"({"name": "Ring", "id": "r", "items": {
      "A": {"id": "a", "children": [{"item": "B"}]}, "B": {"id": "b", "children": [{"item": "A"}]}}})");
  EXPECT_THAT([] { UIPackage::Create("Ring", "A"); }, failsWith("'A' holds itself"));

  ReplaceFile(resources / "Launch/Launch.json", NkBase::AsBytes("{"));
  EXPECT_THAT(init, failsWith("'Launch/Launch' is not a UI package"));
  // Launch.json is still broken at this point, yet the error is about the tips, so InitUI reads
  // the tips before the package.
  ReplaceFile(resources / "Launch/LaunchTips.json", NkBase::AsBytes(R"({"tips": []})"));
  EXPECT_THAT(init, failsWith("has no entries"));
  EXPECT_FALSE(Engine::Scene().Find<NkGame::Data::LaunchTipsSettings>("LaunchTips"));
  std::filesystem::remove(resources / "Launch/LaunchTips.json");
  EXPECT_THAT(init, failsWith("'Launch/LaunchTips' is missing"));
}

TEST_F(LaunchScreens, EveryRegionHasItsTextsItsSplashAndItsBranch) {
  using enum SystemLanguage;
  std::set<std::string> taglines;
  for (const SystemLanguage language : {English, French, German, Japanese, Korean, Portuguese, Spanish, Thai,
                                        ChineseTraditional, ChineseSimplified}) {
    SCOPED_TRACE(NkBase::EnumName(language));
    Speak(language);
    const auto texts = NkGame::GameModule::Localization();
    for (int id = 1001; id <= 1029; ++id) {
      // These two ids are not required to have a text.
      if (id != 1011 && id != 1022) {
        EXPECT_THAT(texts->GetString(id), Not(IsEmpty())) << id;
      }
    }
    // 33.33 has to appear as 33. The space before the percent sign is optional because languages
    // differ in it.
    EXPECT_THAT(texts->GetString(1001, 100.0f / 3), ContainsRegex(" 33 ?%"));
    for (const int id : {1007, 1010})
      EXPECT_THAT(texts->GetString(id, 3, "12.5"), ContainsRegex("3.*12\\.5"));

    const std::string region = NkPlatform::SettingsUtils::ConvertSystemLanToRegionCode(language);
    EXPECT_TRUE(Engine::Resources().Load<Sprite>(region + "/Splash"));
    taglines.insert(UIPackage::Create("Launch", "LaunchMain")->FindChild("tagline").As<Label>()->text);
  }
  // A set keeps equal texts once, so a size of 10 means that no language shows another's tagline.
  EXPECT_THAT(taglines, SizeIs(10));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

}  // namespace
}  // namespace NkTest
