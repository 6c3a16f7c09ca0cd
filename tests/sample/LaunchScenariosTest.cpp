#include <limits>

#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadFile.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadOver.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitPackage.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureStartGame.h"
#include "NkLibs/Debug/DebugConst.h"
#include "NkLibs/NkConst.h"
#include "host/engine/Files.h"
#include "host/framework/BaseComponent.h"
#include "host/modules/ModuleLoader.h"
#include "host/ui/Prompt.h"
#include "platform/settings/SettingsUtils.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/SlowLink.h"

namespace NkTest {
namespace {

namespace fs = std::filesystem;
using namespace NkHost;
using NkGame::GameModule;
using NkPlatform::SettingsUtils;
using Services = NkSample::LocalServices;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string LOAD = "Launch Splash LaunchLoad 1024 1025";
const std::string SDK_POP_UP = "Launch Splash LaunchLoad 1024 ?1026";
const std::string INIT = " InitPackage";
const std::string VERSION = " UpdateVersion 1003";
const std::string MANIFEST = " UpdateManifest 1017";
const std::string COMPARE = " CreateDownloader 1006";
const std::string DOWNLOAD = " ?1007 DownloadFile 1008";
const std::string TIDY = " DownloadOver 1012 ClearCache 1004 1005 LoadAssembly";
const std::string PLAY = " StartGame Game 1021";
const std::string NO_NETWORK = " UpdateVersion 1002 ?1020";
const std::string OFFLINE = NO_NETWORK + " InitResources 1016 Preload 1001 LoadAssembly";

const std::string FROM_COMPARE = COMPARE + DOWNLOAD + TIDY + PLAY;
const std::string TO_COMPARE = LOAD + INIT + VERSION + MANIFEST + COMPARE;
const std::string TO_ASSEMBLY = TO_COMPARE + DOWNLOAD + TIDY;
const std::string AFTER_LOAD = INIT + VERSION + MANIFEST + FROM_COMPARE;
const std::vector<std::int32_t> ALL_STEPS = {1, 2, 3, 4, 5};
const std::string QUIT = "the player quit";

const Launch FIRST = {.answers = "y", .trace = TO_ASSEMBLY + PLAY, .steps = ALL_STEPS};

std::size_t CachedBundles() {
  const fs::directory_iterator bundles(Engine::App().persistentDataPath / "Packages/QEngine/Bundles");
  return static_cast<std::size_t>(std::distance(bundles, {}));
}

void PublishPatch(LaunchTest& test) {
  test.Publish("2", {{LaunchTest::LOGIC_ASSET, ModuleImage("Patched")}});
}
void GoOffline(LaunchTest&) { Engine::App().networkReachable = false; }
void Restore(LaunchTest& test) { test.Restore(); }

/// The publisher SDK leaves that message unsent, once.
template <const char* MESSAGE>
void Lose(LaunchTest& test) {
  test.world->device.Sdk().Script(MESSAGE, {});
}
template <const char* MESSAGE, const char* PAYLOAD>
void AnswerOnce(LaunchTest& test) {
  test.world->device.Sdk().Script(MESSAGE, {PAYLOAD});
}
constexpr char ON_INIT[] = "OnInit", ON_NOTICE[] = "OnGetGameResUrls", ON_COLLECT_RES[] = "OnGetCollectRes";
constexpr char NO_DEVICE[] = "", UNREADABLE[] = "{";

NkSample::SimulatedAndroid::Object& SdkBridgeClass(LaunchTest& test) {
  return test.world->device.Android().Class("com.pell.sdk.helper.WbSDKHelper");
}
NkBase::Delegate<AndroidValue(NkSample::SimulatedAndroid::Arguments)> s_NoticeMethod;
/// The engine's active time when the SDK was last asked for the notice, and when the player was last asked.
Duration s_NoticeAskedAt{}, s_PlayerAskedAt{};

void SendNotice(LaunchTest& test) {
  s_PlayerAskedAt = Engine::Clock().ActiveTime();
  auto& sdk = test.world->device.Sdk();
  sdk.Send(ON_NOTICE, sdk.NoticeRecord());
}

/// Loses the first notice, notes when it was asked for, and checks that the pop-up has gone once the package
/// is set up. With STAY_AWAY the app spends ten minutes in the background right after the request.
template <bool STAY_AWAY>
void LoseTheNotice(LaunchTest& test) {
  Lose<ON_NOTICE>(test);
  auto& sdk = SdkBridgeClass(test);
  sdk.methods["getGameResUrls"] = [&test, ask = sdk.methods.at("getGameResUrls")](auto args) {
    s_NoticeAskedAt = Engine::Clock().ActiveTime();
    if (STAY_AWAY) test.StayAway(10min);
    return ask(args);
  };
  GameModule::Procedure()->procedureEntered.Add([](const ProcedureBase&) {
    if (GameModule::Procedure()->IsIn<NkGame::ProcedureInitPackage>()) {
      EXPECT_FALSE(Prompt::Current().has_value());
    }
  });
}

/// The player is asked 15 s of active time after the lost notice, and the notice that comes late takes the
/// pop-up away.
template <Launch::Hook PREPARE>
Launch LateNotice() {
  return {.prepare = PREPARE,
          .answers = "ly",
          .mend = SendNotice,
          .trace = LOAD + " ?1026" + AFTER_LOAD,
          .steps = ALL_STEPS,
          .check = [](LaunchTest&) {
            // On the frame, of 20 ms, that ends the 15 s.
            EXPECT_GE(s_PlayerAskedAt - s_NoticeAskedAt, 15s);
            EXPECT_LE(s_PlayerAskedAt - s_NoticeAskedAt, 15s + 20ms);
          }};
}

void ForceUpdate(LaunchTest& test) {
  test.world->services.SetVersionRecord({.appVersion = "9.9.9", .appUpdateUrl = "https://store.example/new"});
}

/// Game logic that is part of the app, with hot update switched off.
void Link(std::vector<CodeType> types) {
  SettingsUtils::HotUpdateGlobalSettings().SetEnable(false);
  ModuleLoader::Register({"GameLogic", std::move(types)});
}

/// Makes the loading of the metadata RaisingMeta.dll raise, as it reports its outcome.
void RaiseOnMetadata(LogChannel, std::string_view line) {
  if (line.starts_with("LoadMetadataForAOTAssembly:RaisingMeta.dll."))
    throw std::runtime_error("no metadata");
}

void CloseTheGameServer(LaunchTest&) { NkLibs::NkConst::SERVER_URL = "127.0.0.1:1"; }

void Enter(const ObjectArray&) {}
void Raise(const ObjectArray&) {
  EngineLog::Info("entered");
  throw std::runtime_error("no luck");
}

struct Scenario {
  std::string name;
  std::vector<Launch> launches;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> Updates() {
  return {
      {"FirstLaunch",
       {{.prepare =
             [](LaunchTest& test) {
               test.world->services.SetVersionRecord(
                   {.packageVersion = "1", .cdnUrl = "https://other.invalid"});
             },
         .answers = "y",
         .trace = FIRST.trace,
         .steps = ALL_STEPS,
         .check =
             [](LaunchTest& test) {
               EXPECT_THAT(test.LoggedErrors(), IsEmpty());
               EXPECT_THAT(test.texts, Contains(StartsWith("1007 2 ")));
               EXPECT_THAT(test.texts, Contains(StartsWith("1010 ")));
               EXPECT_THAT(test.world->device.Android().TakeCalls(), Contains(HasSubstr("\"update\"")));
               EXPECT_EQ(NkLibs::NkConst::CDN_URL, "https://other.invalid");
               EXPECT_TRUE(test.StepUntil([] { return GameModule::Base()->Version().BuildId() == 4029; }));
             }}}},
      {"SecondLaunchDownloadsNothing",
       {FIRST,
        {.prepare = [](LaunchTest& test) { test.Withhold(".bundle"); },
         .trace = TO_COMPARE + TIDY + PLAY,
         .steps = {1, 2, 3, 5}}}},
      {"UpdateFetchesTheChangedBundleAndRunsIt",
       {FIRST,
        {.prepare = PublishPatch,
         .answers = "y",
         .trace = FIRST.trace,
         .steps = ALL_STEPS,
         .check =
             [](LaunchTest& test) {
               EXPECT_THAT(test.texts, Contains(StartsWith("1007 1 ")));
               EXPECT_THAT(test.Logged(), Contains("patched: 1 object with GameLogic").Times(1));
               EXPECT_EQ(CachedBundles(), 2U);
             }}}},
      {"OfflinePlaysTheLastCompleteVersion",
       {FIRST,
        {.prepare = PublishPatch,
         .answers = "n",
         .trace = TO_COMPARE + " ?1007",
         .steps = {1, 2, 3},
         .failure = QUIT},
        {.prepare = GoOffline,
         .answers = "n",
         .trace = LOAD + INIT + OFFLINE + PLAY,
         .steps = {1, 2},
         .check =
             [](LaunchTest& test) {
               EXPECT_THAT(test.texts, Contains("1001 100"));
               EXPECT_THAT(test.Logged(), testing::Not(Contains(StartsWith("patched"))));
             }}}},
      {"OfflineWithNothingDownloaded",
       {{.prepare = GoOffline,
         .trace = LOAD + INIT + OFFLINE,
         .steps = {1, 2},
         .failure = "LoadAssetFailure"}}},
      {"OfflineButTryAnyway",
       {{.prepare = GoOffline,
         .answers = "yy",
         .trace = LOAD + INIT + NO_NETWORK + MANIFEST + FROM_COMPARE,
         .steps = ALL_STEPS}}},
      {"ForcedUpdateOpensTheStore",
       {{.prepare = ForceUpdate,
         .answers = "y",
         .trace = LOAD + " ?1027",
         .steps = {1},
         .failure = QUIT,
         .check =
             [](LaunchTest& test) {
               EXPECT_THAT(test.openedUrls, testing::ElementsAre("https://store.example/new"));
             }}}},
      {"RepeatedNoticeDoesNotSlipPastAForcedUpdate",
       {{.prepare =
             [](LaunchTest& test) {
               ForceUpdate(test);
               auto& sdk = test.world->device.Sdk();
               sdk.Script("OnGetGameResUrls", {3, sdk.NoticeRecord()});
             },
         .trace = LOAD + " ?1027",
         .steps = {1},
         .failure = QUIT,
         .check = [](LaunchTest& test) { EXPECT_THAT(test.openedUrls, IsEmpty()); }}}},
      {"ALateAnswerTakesThePopUpAway", {LateNotice<LoseTheNotice<false>>()}},
      {"AStayInTheBackgroundCountsAsAShortFrame", {LateNotice<LoseTheNotice<true>>()}},
      {"LateAnswersDoNotDisturbTheGame",
       {{.prepare =
             [](LaunchTest& test) {
               GameModule::Procedure()->procedureEntered.Add(
                   [&sdk = test.world->device.Sdk()](const ProcedureBase&) {
                     if (!GameModule::Procedure()->IsIn<NkGame::ProcedureStartGame>()) return;
                     sdk.Send("OnGetGameResUrls", sdk.NoticeRecord());
                     sdk.Send("OnGetCollectRes", "");
                   });
             },
         .answers = "y",
         .trace = FIRST.trace,
         .steps = ALL_STEPS}}},
  };
}

/// Each failure pop-up, once with a retry that works and once with a quit.
std::vector<Scenario> PopUps() {
  const struct {
    std::string name;
    Launch::Hook harm, mend;
    std::string earlierAnswers, toPopUp, afterRetry;
    std::vector<std::int32_t> stepsOnQuit, stepsOnRetry = ALL_STEPS;
  } failures[] = {
      {"NoInitAnswer", Lose<ON_INIT>, nullptr, "", SDK_POP_UP, " 1025" + AFTER_LOAD, {}},
      {"NoInitDevice", AnswerOnce<ON_INIT, NO_DEVICE>, nullptr, "", SDK_POP_UP, " 1025" + AFTER_LOAD, {}},
      {"UnreadableInit", AnswerOnce<ON_INIT, UNREADABLE>, nullptr, "", SDK_POP_UP, " 1025" + AFTER_LOAD, {}},
      {"NoNoticeAnswer", Lose<ON_NOTICE>, nullptr, "", LOAD + " ?1026", AFTER_LOAD, {1}},
      {"NoCollectAnswer", Lose<ON_COLLECT_RES>, nullptr, "", LOAD + " ?1026", AFTER_LOAD, {1}},
      {"ThrowingSdk",
       [](LaunchTest& test) {
         s_NoticeMethod = SdkBridgeClass(test).methods.extract("getGameResUrls").mapped();
       },
       [](LaunchTest& test) { SdkBridgeClass(test).methods["getGameResUrls"] = s_NoticeMethod; },
       "",
       LOAD + " ?1026",
       AFTER_LOAD,
       {1}},
      {"NoCollectRecord",
       [](LaunchTest& test) { test.world->device.Sdk().Script("OnGetCollectRes", {""}); },
       [](LaunchTest&) {},
       "",
       LOAD + " ?1026",
       INIT + VERSION + MANIFEST + FROM_COMPARE,
       {1}},
      {"NoVersionRecord",
       [](LaunchTest& test) {
         test.world->services.SetFault(Services::Service::Version, Services::Fault::ServerError);
       },
       [](LaunchTest& test) {
         test.world->services.SetFault(Services::Service::Version, Services::Fault::None);
       },
       "",
       LOAD + " ?1026",
       INIT + VERSION + MANIFEST + FROM_COMPARE,
       {1}},
      {"NoCacheFolder",
       [](LaunchTest&) { ReplaceFile(Engine::App().persistentDataPath / "Packages", {}); },
       [](LaunchTest&) { fs::remove(Engine::App().persistentDataPath / "Packages"); },
       "",
       LOAD + INIT + " 1013 ?1014",
       " 1015" + VERSION + MANIFEST + FROM_COMPARE,
       {1, 2}},
      {"NoVersionFile",
       [](LaunchTest& test) {
         test.world->services.SetVersionRecord({});
         test.Withhold(".version");
       },
       Restore,
       "",
       LOAD + INIT + VERSION + " ?1018",
       MANIFEST + FROM_COMPARE,
       {1, 2}},
      {"NoManifest",
       [](LaunchTest& test) { test.Withhold(".manifest"); },
       Restore,
       "",
       LOAD + INIT + VERSION + MANIFEST + " ?1018",
       " UpdateManifest" + FROM_COMPARE,
       {1, 2}},
      {"NoBundle",
       [](LaunchTest& test) { test.Withhold(".bundle"); },
       Restore,
       "y",
       TO_COMPARE + DOWNLOAD + " ?1009",
       FROM_COMPARE,
       {1, 2, 3, 4},
       {1, 2, 3, 3, 4, 4, 5}},
  };

  std::vector<Scenario> scenarios;
  for (const auto& each : failures) {
    const Launch retry = {each.harm, each.earlierAnswers + "my", each.mend, each.toPopUp + each.afterRetry,
                          each.stepsOnRetry};
    const Launch quit = {each.harm, each.earlierAnswers + "n", nullptr, each.toPopUp, each.stepsOnQuit, QUIT};
    scenarios.push_back({each.name + "Retry", {retry}});
    scenarios.push_back({each.name + "Quit", {quit}});
  }
  return scenarios;
}

std::vector<Scenario> GameLogic() {
  const auto after = [](std::string name, Launch::Hook prepare, const std::string& rest, std::string failure,
                        Launch::Hook check = nullptr) {
    return Scenario{std::move(name),
                    {{prepare, "y", nullptr, TO_ASSEMBLY + rest, ALL_STEPS, std::move(failure), check}}};
  };
  return {
      after(
          "NotAModule",
          [](LaunchTest& test) {
            test.Publish("2", {{LaunchTest::LOGIC_ASSET, NkBase::ToBytes("text")}});
          },
          "", "not a shared library"),
      after(
          "NoLinkedAssembly", [](LaunchTest&) { SettingsUtils::HotUpdateGlobalSettings().SetEnable(false); },
          "", "Main logic assembly missing. Enable"),
      after(
          "NothingToLoad", [](LaunchTest&) { SettingsUtils::SetHotUpdateAssemblies({}); }, "",
          "Main logic assembly missing. loadAssetSu"),
      after(
          "NoType",
          [](LaunchTest&) {
            Link({{"Game.GameApp", {{"Entrance", &Enter}}}});
          },
          "", "Main logic type 'GameApp' missing.",
          [](LaunchTest& test) {
            EXPECT_THAT(test.LoggedErrors(), Contains(HasSubstr("'GameApp' missing")).Times(1));
          }),
      after(
          "NoEntrance",
          [](LaunchTest&) {
            Link({{"GameApp", {}}});
          },
          "", "Main logic entry method 'Entrance' missing.",
          [](LaunchTest& test) {
            EXPECT_THAT(test.LoggedErrors(), Contains(HasSubstr("'Entrance' missing")).Times(1));
          }),
      after(
          "NoStart",
          [](LaunchTest&) {
            Link({{"GameApp", {{"Entrance", &Enter}}}});
          },
          PLAY, "Main logic entry method 'StartGameLogic' missing."),
      after(
          "EntranceRaisesOnce",
          [](LaunchTest&) {
            Link({{"GameApp", {{"Entrance", &Raise}}}});
          },
          "", "no luck", [](LaunchTest& test) { EXPECT_THAT(test.Logged(), Contains("entered").Times(1)); }),
      after("NoGameServerLetsThePlayerQuit", &CloseTheGameServer, PLAY + " ?1026", QUIT + " in ProcedureGame",
            [](LaunchTest& test) {
              EXPECT_THAT(test.LoggedErrors(),
                          Contains("The game server is out of reach: Network channel 'Game' closed without "
                                   "connecting, so command 1001 was not answered."));
            }),
      {"NoGameServerLetsThePlayerTryAgain",
       {{.prepare = &CloseTheGameServer,
         .answers = "ym",
         .mend =
             [](LaunchTest& test) {
               NkLibs::NkConst::SERVER_URL =
                   NkBase::Format("{0}:{1}", NkSample::GameServer::HOST, test.world->gameServer.Port());
             },
         .trace = TO_ASSEMBLY + PLAY + " ?1026",
         .steps = ALL_STEPS}}},
      after(
          "SimulatedPlayModeLoadsNothing",
          [](LaunchTest&) {
            GameModule::Resource()->PlayMode = PackagePlayMode::Simulated;
            ModuleLoader::Load(ModuleImage("Counter"));
            ModuleLoader::Load(ModuleImage("Patched"));
          },
          PLAY, "",
          [](LaunchTest& test) {
            EXPECT_THAT(test.Logged(), Contains("patched: 1 object with GameLogic"));
            EXPECT_EQ(ModuleLoader::Assemblies().size(), 2U);
          }),
      after(
          "GoesOnWithoutWhatItCanDoWithout",
          [](LaunchTest& test) {
            // The last of each list raises as it is loaded.
            NkLibs::DebugConst::Log::EnableByLoader = true;
            EngineLog::AddListener(&RaiseOnMetadata);
            SettingsUtils::SetAOTMetaAssemblies({"Meta.dll", "Lost.dll", "RaisingMeta.dll"});
            SettingsUtils::SetHotUpdateAssemblies(
                {"Counter.dll", "GameLogic.dll", "Lost.dll", "Raising.dll"});
            const std::string code = "Assets/GameMain/AssetsHotfix/Assembly/";
            test.Publish(
                "2", {{code + "Meta.dll.bytes", NkBase::ToBytes("metadata")},
                      {code + "RaisingMeta.dll.bytes", NkBase::ToBytes("more metadata")},
                      {code + "Counter.dll.bytes", ModuleImage("Counter")},
                      {LaunchTest::LOGIC_ASSET, ModuleImage("Patched")},
                      {code + "Raising.dll.bytes", ModuleImage("Raising")},
                      {SettingsUtils::FrameworkGlobalSettings().VersionFilePath(), NkBase::ToBytes("{")}});
          },
          PLAY, "",
          [](LaunchTest& test) {
            EngineLog::RemoveListener(&RaiseOnMetadata);
            // Each is logged as fatal, and then passed on to the engine.
            EXPECT_THAT(test.LoggedErrors(), Contains(HasSubstr("no metadata")).Times(2));
            EXPECT_THAT(test.LoggedErrors(), Contains(HasSubstr("not a std::exception")).Times(2));
            EXPECT_THAT(test.Logged(), Contains("patched: 1 object with Counter GameLogic"));
            EXPECT_EQ(ModuleLoader::LoadMetadata(NkBase::AsBytes("metadata"), MetadataMode::SuperSet),
                      MetadataResult::AlreadyLoaded);
            EXPECT_EQ(GameModule::Base()->Version().InternalGameVersion(), "0.0.0");
          }),
  };
}

constexpr int ALWAYS = std::numeric_limits<int>::max();

/// The SDK's statistics method throws on its first FAILURES calls.
template <int FAILURES>
void FailStatistics(LaunchTest& test) {
  auto& sdk = SdkBridgeClass(test);
  sdk.methods["statsEventPreSet"] = [calls = std::make_shared<int>(0),
                                     send = sdk.methods.at("statsEventPreSet")](auto args) {
    if (*calls == FAILURES) return send(args);
    ++*calls;
    throw InteropError("the statistics are down");
  };
}

auto NamesTheFailedEvent(const std::string& event) {
  return AllOf(HasSubstr("'" + event + "'"), HasSubstr("the statistics are down"));
}

/// Statistics that the SDK cannot take hold up neither the launch nor its pop-ups.
std::vector<Scenario> Statistics() {
  return {
      {"AlwaysFailing",
       {{.prepare = FailStatistics<ALWAYS>,
         .answers = "y",
         .trace = FIRST.trace,
         .steps = ALL_STEPS,
         .check =
             [](LaunchTest& test) {
               EXPECT_THAT(test.LoggedErrors(),
                           ElementsAre(NamesTheFailedEvent("open"), NamesTheFailedEvent("update")));
             }}}},
      {"FailingOnce",
       {{.prepare = FailStatistics<1>,
         .answers = "y",
         .trace = FIRST.trace,
         .steps = ALL_STEPS,
         .check =
             [](LaunchTest& test) {
               EXPECT_THAT(test.LoggedErrors(), ElementsAre(NamesTheFailedEvent("open")));
               EXPECT_THAT(test.world->device.Android().TakeCalls(), Contains(HasSubstr("\"update\"")));
             }}}},
  };
}

class Launches : public LaunchTest, public testing::WithParamInterface<Scenario> {};

TEST_P(Launches, GoAsTheTableSays) { Play(GetParam().launches); }

INSTANTIATE_TEST_SUITE_P(Updates, Launches, testing::ValuesIn(Updates()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(PopUps, Launches, testing::ValuesIn(PopUps()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(GameLogic, Launches, testing::ValuesIn(GameLogic()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Statistics, Launches, testing::ValuesIn(Statistics()),
                         testing::PrintToStringParamName());

class InlandLaunch : public LaunchTest {
 protected:
  InlandLaunch() { channel = "taptap"; }

  /// The SDK fails to start four times, and then starts. Whether the player confirms the pop-up that this
  /// brings or leaves it, the launch goes on.
  void PlayWithFailingStarts(const std::string& answers) {
    Play({{.prepare =
               [](LaunchTest& test) {
                 for (int failure = 0; failure < 4; ++failure) AnswerOnce<ON_INIT, NO_DEVICE>(test);
               },
           .answers = answers,
           .mend = [](LaunchTest&) { s_AskedAt = Engine::Clock().ActiveTime(); },
           .trace = SDK_POP_UP + " 1025" + AFTER_LOAD,
           .steps = ALL_STEPS,
           .check =
               [](LaunchTest& test) {
                 // The retries come after 1, 2 and 4 s, well before the deadline.
                 EXPECT_LT(s_AskedAt, 2500ms + 8s);
                 EXPECT_THAT(test.LoggedErrors(),
                             ElementsAre(HasSubstr("OnInitFailed"), HasSubstr("OnInitFailed"),
                                         HasSubstr("OnInitFailed"), HasSubstr("OnInitFailed")));
               }}});
  }

  static inline Duration s_AskedAt{};
};

TEST_F(InlandLaunch, AsksAfterTheFourthFailedStart) { PlayWithFailingStarts("my"); }
TEST_F(InlandLaunch, GoesOnTryingWhileItAsks) { PlayWithFailingStarts("ly"); }

TEST_F(InlandLaunch, GoesOnQuietlyWhenTheAgentsOwnRetryThrows) {
  Play({{.prepare =
             [](LaunchTest& test) {
               AnswerOnce<ON_INIT, NO_DEVICE>(test);
               auto& sdk = SdkBridgeClass(test);
               sdk.methods["init"] = [calls = std::make_shared<int>(0), init = sdk.methods.at("init")](
                                         NkSample::SimulatedAndroid::Arguments args) {
                 if (++*calls == 2) throw InteropError("init is out of reach");
                 return init(args);
               };
             },
         .answers = "y",
         .trace = LOAD + AFTER_LOAD,
         .steps = ALL_STEPS}});
}

using WatchedLaunch = LaunchTest;

LaunchTest* s_Watched = nullptr;
/// Sends the app to the background for ten minutes right after an error that nothing handles.
void StayAwayAfterAnError(LogChannel channel, std::string_view) {
  if (channel == LogChannel::Exception) s_Watched->StayAway(10min);
}

/// An error that nothing handles, a stay in the background, the SDK's deadline and a player who takes long to
/// answer the pop-up that it brings: the launch comes through all of them, and the watch waits for it.
TEST_F(WatchedLaunch, WaitsWhileTheLaunchCanRecover) {
  Play({{.prepare =
             [](LaunchTest& test) {
               Lose<ON_INIT>(test);
               s_Watched = &test;
               EngineLog::AddListener(&StayAwayAfterAnError);
               auto& sdk = SdkBridgeClass(test);
               sdk.methods["init"] = [calls = std::make_shared<int>(0), init = sdk.methods.at("init")](
                                         NkSample::SimulatedAndroid::Arguments args) {
                 if (++*calls == 1) NkSample::SimulatedPublisherSdk::Send("OnAntiAddictionOut", UNREADABLE);
                 return init(args);
               };
             },
         .answers = "my",
         .mend = [](LaunchTest& test) { test.StepFor(NkSample::LaunchWatch::PATIENCE + 1s); },
         .trace = SDK_POP_UP + " 1025" + AFTER_LOAD,
         .steps = ALL_STEPS,
         .check =
             [](LaunchTest& test) {
               EngineLog::RemoveListener(&StayAwayAfterAnError);
               EXPECT_THAT(test.LoggedErrors(), Contains(HasSubstr("not a JSON object")).Times(1));
             }}});
}

/// Frames of 300 ms while the bundles download, so that a download of seconds takes minutes of active time.
class LongFrames final : public Component {
  void OnUpdate() override {
    if (GameModule::Procedure()->IsIn<NkGame::ProcedureDownloadFile>()) s_Watched->StayAway(300ms);
  }
};

Duration s_DownloadStartedAt{}, s_DownloadEndedAt{};

/// An error that nothing handles as the download starts, and a download that takes longer than the watch's
/// patience over a slow link: the screen shows it moving, and the watch waits for it.
TEST_F(WatchedLaunch, WaitsWhileTheDownloadMoves) {
  // Fifteen seconds for the bundles, whatever this build's weigh: in those frames that is longer than the
  // patience, and a percent of it well within, also when the frames take ten times as long to make.
  std::uintmax_t bundles = 0;
  for (const auto& file : fs::recursive_directory_iterator(folder / "cdn")) {
    if (file.path().extension() == ".bundle") bundles += file.file_size();
  }
  const SlowLink link(folder / "cdn", bundles / 15);
  cdnUrl = link.Url();
  Play({{.prepare =
             [](LaunchTest& test) {
               s_Watched = &test;
               SceneObject::Create("LongFrames")->AddComponent<LongFrames>();
               GameModule::Procedure()->procedureEntered.Add([](const ProcedureBase&) {
                 if (GameModule::Procedure()->IsIn<NkGame::ProcedureDownloadFile>()) {
                   s_DownloadStartedAt = Engine::Clock().ActiveTime();
                   NkSample::SimulatedPublisherSdk::Send("OnAntiAddictionOut", UNREADABLE);
                 } else if (GameModule::Procedure()->IsIn<NkGame::ProcedureDownloadOver>()) {
                   s_DownloadEndedAt = Engine::Clock().ActiveTime();
                 }
               });
             },
         .answers = FIRST.answers,
         .trace = FIRST.trace,
         .steps = ALL_STEPS,
         .check =
             [](LaunchTest& test) {
               EXPECT_GT(s_DownloadEndedAt - s_DownloadStartedAt, NkSample::LaunchWatch::PATIENCE);
               EXPECT_THAT(test.LoggedErrors(), Contains(HasSubstr("not a JSON object")).Times(1));
             }}});
}

}  // namespace
}  // namespace NkTest
