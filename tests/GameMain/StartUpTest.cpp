/*
 * Checks how the game's components are found after start-up, and how log lines pass from the kit
 * and the launcher to the host's log. The component tests build a scene, step it and compare the
 * registry with what the scene holds. The logging tests begin with a started game and an empty
 * log, and then compare whole channels of it.
 */
#include <latch>
#include <thread>

#include "GameMain/Scripts/Runtime/GameEntry.h"
#include "GameMain/Scripts/Runtime/Log/LaunchLogHelper.h"
#include "GameMain/Scripts/Runtime/Log/LaunchLogger.h"
#include "NkLibs/Bridge/GameLog.h"
#include "NkLibs/Debug/DebugConst.h"
#include "host/engine/Files.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/SettingComponent.h"
#include "tests/support/GameTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace NkGame;
using NkLibs::DebugConst;
using NkLibs::EnumLogLevel;
using NkLibs::GameLog;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct OptionalComponent final : FrameworkComponent {};

using StartUp = GameTest;

TEST_F(StartUp, FillsTheRegistryAndBindsTheKitsLog) {
  BuildScene();
  // The kit's log is not bound before the first step, so this line is lost.
  GameLog::Error("dropped");
  Step();
  GameLog::Error("heard");
  EXPECT_THAT(LoggedErrors(), ElementsAre("heard"));
  EXPECT_TRUE(Engine::Scene().Find("GameEntry")->SurvivesSceneLoads());
  ASSERT_TRUE(GameModule::Setting());
  EXPECT_EQ(GameModule::Setting(), FrameworkComponent::Find<SettingComponent>());
}

TEST_F(StartUp, RemembersAMissingComponentUntilShutdown) {
  StartGame();
  EXPECT_FALSE(GameModule::Get<OptionalComponent>());
  // The failed look-up above is remembered, so the component is not found even now that it exists,
  // and the error is logged once for two requests. A shutdown clears that memory.
  const auto latecomer = Add<OptionalComponent>();
  EXPECT_FALSE(GameModule::Get<OptionalComponent>());
  EXPECT_THAT(LoggedErrors(), ElementsAre(testing::EndsWith("::OptionalComponent is null")));

  GameModule::Base()->Shutdown();
  EXPECT_EQ(GameModule::Get<OptionalComponent>(), latecomer);
  EXPECT_FALSE(Engine::Scene().Find("GameEntry"));
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(StartUp, FindsTheNewSceneAfterARestart) {
  StartGame();
  // What was looked up in the first scene must not be handed out in the second.
  Restart();
  StartGame();
  EXPECT_TRUE(GameModule::Base());
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(StartUp, SaysSoWhenTheSceneHasNoBaseComponent) {
  Add<GameEntry>();
  Step();
  EXPECT_THAT(Logged(LogChannel::Error), Contains("NkHost::BaseComponent is null"));
  EXPECT_THAT(Logged(LogChannel::Exception), ElementsAre(HasSubstr("no base component")));
}

class Logging : public GameTest {
 protected:
  Logging() {
    StartGame();
    ClearLog();
  }
};

TEST_F(Logging, PassesAKitMessageAtOrAboveTheLevel) {
  // None lets through as much as Debug. Errors, failed asserts and exceptions pass at every level
  // listed, while a true assert and EditorError leave no line. The braces show that kit messages
  // are not treated as formats.
  const struct {
    EnumLogLevel level;
    std::vector<std::string> info, warnings;
  } cases[] = {{EnumLogLevel::None, {"<color=#888888>{debug}</color>", "log", "info"}, {"warning"}},
               {EnumLogLevel::Debug, {"<color=#888888>{debug}</color>", "log", "info"}, {"warning"}},
               {EnumLogLevel::Log, {"log", "info"}, {"warning"}},
               {EnumLogLevel::Info, {"info"}, {"warning"}},
               {EnumLogLevel::Warning, {}, {"warning"}},
               {EnumLogLevel::Error, {}, {}}};
  for (const auto& [level, info, warnings] : cases) {
    ClearLog();
    DebugConst::LogLevel = level;
    GameLog::Debug("{debug}");
    GameLog::Log("log");
    GameLog::Info("info");
    GameLog::Warning("warning");
    GameLog::Error("{error}");
    GameLog::Assert(true, "holds");
    GameLog::Assert(false, "fails");
    GameLog::LogException(std::runtime_error("thrown"));
    GameLog::EditorError("editor");
    EXPECT_EQ(Logged(LogChannel::Info), info);
    EXPECT_EQ(Logged(LogChannel::Warning), warnings);
    EXPECT_THAT(Logged(LogChannel::Error), ElementsAre("{error}", "fails", HasSubstr("thrown")));
  }
}

TEST_F(Logging, WritesTheLaunchersOwnLines) {
  LaunchLogger::LogInfoSuccess("{0} of {1}", 1, 2);
  // The condition holds, so the message is not formatted and its open brace does no harm.
  LaunchLogger::LogAssert(true, "{malformed", 1);
  LaunchLogger::LogAssert(false, "");
  LaunchLogger::LogAssert(false, "{0} left", 0);
  EXPECT_THAT(Logged(LogChannel::Info), ElementsAre("1 of 2"));
  EXPECT_THAT(Logged(LogChannel::Error), ElementsAre("Assert Failed", "0 left"));
  EXPECT_THROW(LaunchLogHelper().Log(FrameworkLogLevel{9}, "odd"), FrameworkError);
}

TEST_F(Logging, LosesNoLineWhenThreadsRaceToItsFirstUse) {
  constexpr int THREADS = 4, LINES = 100;
  // Drops the instance, so that the threads below race to make a new one.
  LaunchLogger::Instance().Release();
  std::latch ready(THREADS);
  std::vector<std::jthread> threads;
  for (int i = 0; i < THREADS; ++i) {
    threads.emplace_back([&] {
      // Holds each thread until the four are there, so that they reach the first use together.
      ready.arrive_and_wait();
      for (int line = 0; line < LINES; ++line) GameLog::Error("line");
    });
  }
  // Destroying a jthread joins it, so the 4 * 100 lines are written before they are counted.
  threads.clear();
  EXPECT_THAT(LoggedErrors(), SizeIs(THREADS * LINES));
}

TEST_F(Logging, HandsOverTheDebugSettingsWhenThereAreAny) {
  EXPECT_EQ(GameLog::GetDebugSetting(), "");
  // The text is handed over as it stands, so it need not be valid JSON.
  ReplaceFile(app.dataPath / "DebugConfig.json", NkBase::AsBytes("not parsed"));
  EXPECT_EQ(GameLog::GetDebugSetting(), "not parsed");
}

}  // namespace
}  // namespace NkTest
