// What the whole launches of tests/sample do not show.
#include "GameMain/Scripts/Runtime/Procedure/LaunchProcedures.h"
#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedurePreload.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureSplash.h"
#include "GameMain/Scripts/Runtime/Sound/SoundExtension.h"
#include "GameMain/Scripts/Runtime/Version/LaunchVersionHelper.h"
#include "NkLibs/NkConst.h"
#include "host/engine/Files.h"
#include "host/engine/SceneTemplate.h"
#include "host/framework/DataLoadEvents.h"
#include "host/framework/EventComponent.h"
#include "host/framework/SettingComponent.h"
#include "host/ui/ProgressStatus.h"
#include "host/ui/Stage.h"
#include "platform/settings/SettingsUtils.h"
#include "tests/support/GameTest.h"

namespace NkGame {
namespace {

using namespace NkHost;
using namespace std::chrono_literals;
using testing::Contains;
using testing::StartsWith;

// Runs the launch procedures from ProcedureLaunch on, in a game that is started afresh for each
// set of stored settings.
class Procedures : public NkTest::GameTest {
 protected:
  /// Restarts with these settings stored, and enters ProcedureLaunch.
  void LaunchWith(const std::map<std::string, std::string>& stored) {
    Restart();
    BuildScene(MakeLaunchProcedures());
    // The settings must be in place before the Step below, because that is when ProcedureLaunch is
    // entered and reads them.
    for (const auto& [key, value] : stored)
      FrameworkComponent::Find<SettingComponent>()->SetString(key, value);
    Step();
  }
};

TEST_F(Procedures, LaunchTakesTheStoredLanguageIfItIsSupported) {
  // A supported language is taken as it is. A name that is no language logs an error and gives way
  // to the system's language. A known language without support, here Japanese, turns into English,
  // and this is the one case in which the launch saves its choice.
  const struct {
    std::string stored;
    SystemLanguage language;
    std::string saved;
    std::size_t errors;
  } cases[] = {
      {"Korean", SystemLanguage::Korean, "", 0},
      {"Elvish", SystemLanguage::ChineseSimplified, "", 1},
      {"Japanese", SystemLanguage::English, "English", 0},
  };
  app.systemLanguage = SystemLanguage::ChineseSimplified;
  for (const auto& [stored, language, saved, errors] : cases) {
    LaunchWith({{"Setting.Language", stored}});
    EXPECT_EQ(GameModule::Localization()->Language(), language);
    EXPECT_EQ(NkPlatform::SettingsUtils::lanCode,
              NkPlatform::SettingsUtils::ConvertSystemLanToRegionCode(language));
    // A new component sees what was saved, not what LaunchWith merely set in the running one. That
    // is why "Korean" reads back as empty here.
    EXPECT_EQ(SettingComponent().GetString("Setting.Language"), saved);
    EXPECT_EQ(LoggedErrors().size(), errors);
  }
}

TEST_F(Procedures, LaunchAppliesSoundAndFrameRateButNoServerInAnOnlineBuild) {
  const std::string server = NkLibs::NkConst::SERVER_URL;
  // A selected server is stored, yet the launch must leave SERVER_URL as it was read above.
  Engine::Prefs().SetInt("_SELECTED_SERVER", 1);
  LaunchWith({{"Setting.SFXMuted", "1"}, {"Setting.UIVolume", "0.25"}, {"Setting.Frame", "30"}});

  using NkLibs::AudioUtils;
  using Group = AudioUtils::AudioGroups;
  const struct {
    Group group;
    bool muted;
    // Music keeps its defaults. Interface sounds have a volume of their own but share the mute of
    // the effects, so UISound is muted although only SFXMuted was stored.
    float volume;
  } cases[] = {{Group::BGM_Town, false, 1}, {Group::SFX_Actions, true, 1}, {Group::UISound, true, 0.25f}};
  for (const auto& [group, muted, volume] : cases) {
    EXPECT_EQ(SoundExtension::IsMuted(*GameModule::Sound(), AudioUtils::GetGroupName(group)), muted);
    EXPECT_EQ(SoundExtension::GetVolume(*GameModule::Sound(), AudioUtils::GetGroupName(group)), volume);
  }
  EXPECT_TRUE(AudioUtils::isSoundMuted && !AudioUtils::isMusicMuted);
  EXPECT_EQ(Engine::TargetFrameRate(), 30);
  EXPECT_EQ(NkLibs::NkConst::SERVER_URL, server);
}

TEST_F(Procedures, SplashFadesAndZoomsForTwoAndAHalfSeconds) {
  LaunchWith({});
  // LaunchWith has stepped into ProcedureLaunch, and this step brings up the splash.
  Step();
  const Handle<Transform> splash = Stage::Camera()->GetTransform()->Find("Splash");
  const auto logo = splash->Find("SplashLogo")->Owner()->GetComponent<SpriteRenderer>();
  // Kept apart from the renderer, so that the end of the test can tell whether the sprite itself
  // was destroyed.
  const Handle<Sprite> sprite = logo->sprite;
  EXPECT_FALSE(Engine::Scene().Find<SceneTemplate>("Splash"));

  // The steps add up to 0, 0.25, 1, 2 and 2.25 seconds. The alpha rises over the first half second
  // and falls over the last, so it is 0.5 at 0.25 and at 2.25. The scale grows by an eighth per
  // second, 1 + 0.25 / 8 = 1.03125, up to 1.25 at two seconds, and then stays.
  const struct {
    Duration step;
    float alpha, scale;
  } frames[] = {
      {0ms, 0, 1}, {250ms, 0.5f, 1.03125f}, {750ms, 1, 1.125f}, {1s, 1, 1.25f}, {250ms, 0.5f, 1.25f}};
  for (const auto& [step, alpha, scale] : frames) {
    Step(1, step);
    EXPECT_FLOAT_EQ(logo->color.a, alpha);
    EXPECT_FLOAT_EQ(splash->local.scale.x, scale);
  }
  EXPECT_TRUE(sprite);
  // This completes the 2.5 seconds, so the procedure moves on and takes its object and sprite with
  // it.
  Step(1, 250ms);
  EXPECT_FALSE(GameModule::Procedure()->IsIn<ProcedureSplash>());
  EXPECT_FALSE(splash || sprite);
}

TEST_F(Procedures, ABrokenSplashIsSkippedWithAWarning) {
  // Each fault is met before those above it.
  const struct {
    const char *file, *content, *warning;
  } cases[] = {
      {"Splash/Splash.prefab", R"({"name": "S", "children": [{"name": "SplashLogo"}]})",
       "SplashLogo SpriteRenderer"},
      {"Splash/Splash.prefab", R"({"name": "S"})", "SplashLogo child not found"},
      {"en/Splash.png", "no picture", "ShowSplash failed: "},
      {"en/Splash.png", nullptr, "Splash sprite not found at Resources/en/Splash."},
      {"Splash/Splash.prefab", nullptr, "Splash prefab not found at Resources/Splash/Splash."},
  };
  const std::filesystem::path resources = UseOwnResources();
  for (const auto& [file, content, warning] : cases) {
    // Faults pile up from row to row, as a file stays broken until a later row replaces it. With
    // null content the file is only removed.
    std::filesystem::remove(resources / file);
    if (content) ReplaceFile(resources / file, NkBase::AsBytes(content));
    LaunchWith({});
    Step();
    EXPECT_THAT(Logged(LogChannel::Warning), Contains(StartsWith(warning)));
    EXPECT_FALSE(GameModule::Procedure()->IsIn<ProcedureSplash>());
    // "S" is the root name in the prefabs above, so a splash that was given up halfway leaves no
    // object behind.
    EXPECT_FALSE(Engine::Scene().Find("S"));
    EXPECT_FALSE(Engine::Scene().Find<SceneTemplate>("Splash"));
  }
}

TEST_F(Procedures, ASplashThatLosesItsLogoAsItEndsMovesOnOnce) {
  LaunchWith({});
  Step();
  int entered = 0;
  // Added after the splash was entered, so it counts only what comes next.
  GameModule::Procedure()->procedureEntered.Add([&](const ProcedureBase&) { ++entered; });
  Object::Destroy(Stage::Camera()->GetTransform()->Find("Splash")->Find("SplashLogo")->Owner());
  // One step both meets the missing logo and uses up the whole time. Either would end the splash,
  // but the next procedure may be entered just once.
  Step(1, 2500ms);
  EXPECT_THAT(Logged(LogChannel::Warning), Contains(StartsWith("UpdateSplashAnimation failed: ")));
  EXPECT_EQ(entered, 1);
}

// A preload with three loads that do not finish by themselves, so the test decides through events
// which of them succeed.
class PreloadOfThree final : public ProcedurePreload {
  void OnEnter() override {
    ProcedurePreload::OnEnter();
    for (const char* name : {"a", "b", "c"}) m_LoadedFlag.Add(name, false);
    NkPlatform::SettingsUtils::SetLauchLanguage(SystemLanguage::English);
    GameModule::Localization()->SetLanguage(SystemLanguage::English);
    UILoadMgr::Instance().InitUI();
  }
};

TEST_F(Procedures, PreloadCountsItsOwnLoadsUpToTheFirstThatIsMissing) {
  StartGame(MakeProcedures<PreloadOfThree>());
  ProcedureBase* preload = GameModule::Procedure()->CurrentProcedure();
  EventComponent& events = *GameModule::Event();
  // The sender of a load is known by the pointer passed along, here under three static types:
  // PreloadOfThree, const ProcedurePreload and ProcedureBase. The success of "b" carries none, so
  // it does not count as this preload's own.
  events.Fire(this, LoadConfigSuccessEventArgs::Create("a", dynamic_cast<PreloadOfThree*>(preload)));
  events.Fire(this, LoadDataTableSuccessEventArgs::Create("b", {}));
  events.Fire(this, LoadDataTableFailureEventArgs::Create("b", dynamic_cast<const ProcedurePreload*>(preload),
                                                          "gone"));
  events.Fire(this, LoadDictionarySuccessEventArgs::Create("c", preload));
  Step(2);

  // Counting stops at "b", which is missing, so "c" adds nothing although it is loaded: 1 of 3 is
  // 33%.
  EXPECT_THAT(ProgressStatus::Current().value().text, testing::EndsWith(" 33%"));
  EXPECT_THAT(Logged(), Contains("Load dictionary 'c' OK."));
  EXPECT_THAT(LoggedErrors(),
              testing::ElementsAre("Can not load data table 'b' from 'b' with error message 'gone'."));
}

TEST_F(Procedures, SizesProgressAndVersionsReadAsThePlayerIsToSeeThem) {
  EXPECT_EQ(LaunchScreen::Megabytes(524'288, 0.1f), "0.5");
  // 10,000 bytes are about 0.0095 MB, which the second argument raises to 0.1. Without it they
  // read as 0.0.
  EXPECT_EQ(LaunchScreen::Megabytes(10'000, 0.1f), "0.1");
  EXPECT_EQ(LaunchScreen::Megabytes(10'000), "0.0");
  EXPECT_EQ(LaunchScreen::Percent(0.123456f), 12.35);
  // 3.125 and 9.375 lie exactly halfway, and a tie goes to the even digit: down to 3.12, but up to
  // 9.38.
  EXPECT_EQ(LaunchScreen::Percent(1 / 32.0f), 3.12);
  EXPECT_EQ(LaunchScreen::Percent(3 / 32.0f), 9.38);

  LaunchVersionHelper::SetVersion(VersionBean::FromJson(
      R"({"internalGameVersion": "1.2.3", "resourceVersion": "45", "codeVersion": "7", "configVersion": "9",
          "buildId": 4029})"));
  LaunchVersionHelper::PrintVersion();
  EXPECT_THAT(Logged(), Contains("[Version] InternalGameVersion: 1.2.3; ResourceVersion: 45; CodeVersion: 7; "
                                 "ConfigVersion: 9; BuildId: 4029"));
}

}  // namespace
}  // namespace NkGame
