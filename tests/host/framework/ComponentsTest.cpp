/*
 * Checks how the base component shuts down and starts, how settings survive a restart, and how a
 * sound group shares out its agents. Every test begins with components added to a fresh
 * EngineTest. The settings tests save through one component, restart the engine and read through a
 * new one, so that only what reached Settings.json counts.
 */
#include "host/engine/Files.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/SettingComponent.h"
#include "host/framework/sound/SoundComponent.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using FrameworkBase = EngineTest;

TEST_F(FrameworkBase, RunsEachShutdownCallOnceAndThenQuits) {
  const auto base = Add<BaseComponent>(BaseComponent::Settings{});
  std::vector<std::string> trace;
  const NkBase::Action<> call = [&] {
    // The handle turns false once the component is gone, so the trace shows that the calls run
    // while it lives and the quit handler after its end.
    trace.emplace_back(base ? "call" : "too late");
    // Shutting down from within a shutdown call must not start the calls over again.
    base->Shutdown();
  };
  // Comes first, so that the test shows the later calls still running after one has thrown.
  base->RegisterShutdownCall([] { throw std::runtime_error("stuck"); });
  base->RegisterShutdownCall(call);
  // The same action is registered twice, yet the trace may hold only one "call".
  base->RegisterShutdownCall(call);
  base->SetQuitHandler([&] { trace.emplace_back(base ? "too early" : "quit"); });

  base->Shutdown();
  EXPECT_THAT(trace, ElementsAre("call", "quit"));
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("stuck")));
  // With a quit handler set, the handler takes the place of the engine's own quitting.
  EXPECT_FALSE(Engine::IsQuitting());
}

TEST_F(FrameworkBase, StartsWithoutAHelperWhoseNameIsUnknown) {
  // The wrong name is logged and not thrown: the component starts, takes on the frame rate, and
  // throws only when the version is asked for.
  const auto base = Add<BaseComponent>(BaseComponent::Settings{.versionHelper = "Misspelt", .frameRate = 30});
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Misspelt")));
  EXPECT_THROW(base->Version(), FrameworkError);
  EXPECT_EQ(Engine::TargetFrameRate(), 30);
}

using SettingStore = EngineTest;

TEST_F(SettingStore, KeepsWhatWasSavedForTheNextLaunch) {
  auto settings = Add<SettingComponent>();
  settings->SetBool("muted", true);
  settings->SetInt("frame", -30);
  // A third has no exact decimal form, so the exact comparison below needs enough digits in the
  // file to give back the same float.
  settings->SetFloat("volume", 1.0f / 3);
  settings->SetString("language", "한국어");
  ASSERT_TRUE(settings->Save());
  // Set after the save, so it would be found again only if the restart saved by itself.
  settings->SetInt("unsaved", 1);

  Restart();
  settings = Add<SettingComponent>();
  EXPECT_TRUE(settings->GetBool("muted"));
  EXPECT_EQ(settings->GetInt("frame"), -30);
  EXPECT_EQ(settings->GetFloat("volume"), 1.0f / 3);
  EXPECT_EQ(settings->GetString("language"), "한국어");
  // A text that is no number gives the caller's default.
  EXPECT_EQ(settings->GetFloat("language", 1), 1);
  EXPECT_FALSE(settings->HasSetting("unsaved"));
}

TEST_F(SettingStore, SavesTheOthersWhenATextIsNotUtf8) {
  auto settings = Add<SettingComponent>();
  settings->SetString("Nickname", "Zo\xC3");  // cut in the middle of a character
  settings->SetString("Town", "Zo\xC3\xAB");
  EXPECT_TRUE(settings->Save());
  // The damaged text stays among the settings, and later saves must go on working beside it.
  settings->SetInt("MusicVolume", 3);
  EXPECT_TRUE(settings->Save());

  Restart();
  settings = Add<SettingComponent>();
  EXPECT_EQ(settings->GetInt("MusicVolume", -1), 3);
  EXPECT_EQ(settings->GetString("Nickname"), "Zo\uFFFD");
  // Text outside ASCII is written as its own UTF-8 bytes, not as an escape.
  EXPECT_THAT(NkBase::AsText(ReadFile(app.persistentDataPath / "Settings.json").value()),
              HasSubstr("\"Town\": \"Zo\xC3\xAB\""));
}

TEST_F(SettingStore, FallsBackToTheDefaultsWhenItsFileIsDamaged) {
  // The text breaks off after a complete "muted" entry. That entry must not be used either: the
  // default, true, comes back.
  ReplaceFile(app.persistentDataPath / "Settings.json", NkBase::AsBytes(R"({"muted": "0", )"));
  EXPECT_TRUE(Add<SettingComponent>()->GetBool("muted", true));
  EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre(HasSubstr("damaged")));
}

class SoundGroups : public EngineTest {
 protected:
  SoundGroups() { sound->AddSoundGroup("Effects", 2); }

  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const Sound& each : sound->GetSoundGroup("Effects")->Sounds()) names.push_back(each.assetName);
    return names;
  }

  Handle<SoundComponent> sound = Add<SoundComponent>();
};

TEST_F(SoundGroups, GiveTheirAgentsToTheMostImportantSounds) {
  // The group has two agents. "alarm" and "step" take them, "next step" replaces "step" at equal
  // priority, and "breeze" is too unimportant to replace either.
  const std::pair<const char*, int> sounds[] = {{"alarm", 9}, {"step", 1}, {"next step", 1}, {"breeze", 0}};
  for (const auto& [name, priority] : sounds) sound->PlaySound(name, "Effects", 0, {.priority = priority});
  EXPECT_THAT(Playing(), ElementsAre("alarm", "next step"));

  sound->PlaySound("lost", "Nowhere", 0, {});
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SoundGroups, EndASoundWhenItIsStoppedOrItsEntityGoes) {
  const auto entity = SceneObject::Create("Entity");
  sound->PlaySound("bound", "Effects", 0, {}, entity);
  const auto unbound = sound->PlaySound("unbound", "Effects", 0, {});
  Object::Destroy(entity);
  // The sound bound to the entity has ended by the end of this step; the unbound one plays on.
  Step();
  EXPECT_THAT(Playing(), ElementsAre("unbound"));
  EXPECT_TRUE(sound->StopSound(unbound));
  // The id has ended with its sound, so a second stop answers false and does not throw.
  EXPECT_FALSE(sound->StopSound(unbound));
  EXPECT_THAT(Playing(), IsEmpty());
}

}  // namespace
}  // namespace NkTest
