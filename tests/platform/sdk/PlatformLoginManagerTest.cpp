/*
 * Runs PlatformLoginManager and its account agents against a simulated device and local services,
 * from the first Initialize to login, achievements and reboot. Boot and Launch set up a bridge for
 * a channel, and Step lets frames pass so that answers of the SDK arrive. Into collects these
 * answers in a list, while TakeCalls gives the Java calls made since it was last asked. Tests of
 * SdkChannel run once for the oversea and once for the inland channel, which differ in arguments
 * and in how they retry.
 */
#include <limits>

#include "NkLibs/NkConst.h"
#include "platform/agents/WEBGLAccountAgent.h"
#include "platform/config/PublisherSettings.h"
#include "tests/support/PublisherTest.h"

namespace {

using namespace Rv3::SDK;
using namespace testing;
using NkHost::Engine;
using Fault = NkSample::LocalServices::Fault;
using Service = NkSample::LocalServices::Service;
using SdkBridge = NkTest::PublisherTest;
using namespace std::chrono_literals;

TEST_F(SdkBridge, FlagsFollowTheChannel) {
  // Spaces and line breaks around the channel name are dropped.
  Bridge& bridge = Boot(" taptap\n");
  EXPECT_EQ(bridge.Channel(), "taptap");
  EXPECT_EQ(bridge.DevFlag(), "");

  const struct {
    const char* channel;
    bool sdk, oversea, pell, wx;
  } cases[] = {{"dev", false, true, false, false},
               {"taptap", true, false, true, false},
               {"pellOversea", true, true, true, false},
               {"wx", true, false, false, true}};
  for (const auto& [channel, sdk, oversea, pell, wx] : cases) {
    bridge.SetChannel(channel);
    EXPECT_THAT(
        (std::array{bridge.IsInsertSDK(), bridge.IsOversea(), bridge.IsPell(), bridge.IsWXMiniGame()}),
        ElementsAre(sdk, oversea, pell, wx))
        << channel;
    // Just the two pell channels have a server configuration; for "dev" and "wx" it is empty.
    EXPECT_EQ(bridge.GetCurrentServerConfig().empty(), !pell) << channel;
  }

  // Without the device the channel cannot be read, so the call logs that and falls back to "dev".
  device.reset();
  EXPECT_EQ(Bridge::GetChannel(), "dev");
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("获取渠道失败: ")));
}

TEST_F(SdkBridge, DevAnswersByItself) {
  Bridge& bridge = Boot("dev");
  // Right after Boot this call throws and does not return an empty text.
  EXPECT_THROW(Bridge::GetReqServerListJson(), NkBase::NullReferenceError);
  Answers answers;
  bridge.Initialize(Into(answers));
  bridge.GetCollectRes(Into(answers));
  bridge.GetGameResUrls(Into(answers));
  // The answers are there without a Step: the dev channel replies inside the call, with no value
  // for the first two requests.
  EXPECT_EQ(answers, (Answers{std::nullopt, std::nullopt, "editor"}));
  EXPECT_EQ(bridge.AccountAgent(), nullptr);
  EXPECT_EQ(bridge.DevFlag(), "qa");
  EXPECT_TRUE(bridge.IsInitilized());

  // On the dev channel neither a version request nor a login calls back, so code that waits for
  // them would wait forever.
  bridge.ReqVersionInfo([](int) { ADD_FAILURE(); });
  bridge.Login([] { ADD_FAILURE(); });
  bridge.CheckPhotoPermission();
  std::vector<ADState> states;
  bridge.InitADReward({"user"});
  bridge.ShowRewardVideoAd(Into(states), 1);
  EXPECT_THAT(states, ElementsAre(ADState::LOAD_FAIL));

  AwaitRecords(2);
  // Only launch steps 1 and 6 are reported; the steps between them do not occur without an SDK.
  EXPECT_THAT(services.LaunchSteps(), ElementsAre(1, 6));
  bridge.CloseApplication();
  EXPECT_TRUE(Engine::IsQuitting());
  // The dev channel does all this without a single Java call.
  EXPECT_THAT(device->Android().TakeCalls(), IsEmpty());
}

class SdkChannel : public NkTest::PublisherTest, public WithParamInterface<std::string> {};
// Uses the channel as the test's name, so a failure shows which agent it concerns.
INSTANTIATE_TEST_SUITE_P(, SdkChannel, Values("pellOversea", "taptap"),
                         [](const auto& test) { return test.param; });

TEST_P(SdkChannel, GoesFromInitializeToLogin) {
  Bridge& bridge = Boot(GetParam());
  // Set before anything is requested, because the checks below compare the stored configuration
  // with these records.
  services.SetVersionRecord({.packageVersion = "7", .cdnUrl = "https://cdn.example"});
  services.SetGates({"gate.example:9001"});

  Answers answers;
  bridge.Initialize(Into(answers));
  bridge.GetCollectRes(Into(answers));
  bridge.GetGameResUrls(Into(answers));
  // The calls so far have only been sent; the SDK's answers arrive with the next Step.
  EXPECT_FALSE(bridge.IsInitilized());
  Step();
  EXPECT_EQ(answers, (Answers{"02:00:00:00:00:00-simulated", device->Sdk().CollectResRecord(),
                              device->Sdk().NoticeRecord()}));

  EXPECT_EQ(RequestVersion(), VersionResult::STORED);
  EXPECT_THAT(services.Requests(Service::Version), ElementsAre(MatchesRegex(".*version=1.0.0&t=6[0-9]{17}")));
  bridge.ReqGateInfo(Into(answers));
  // The gate list comes over HTTP and may take several frames. It is the fourth answer, after the
  // three from the SDK.
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 4; }));
  const NkPlatform::PlatInfoConfig& config = *Bridge::PlatConfig();
  EXPECT_EQ(config.StcVersion(), "7");
  EXPECT_EQ(config.ResUrlCdn(), "https://cdn.example");
  EXPECT_EQ(config.NoticeUrl(), services.Url() + "/notice");
  EXPECT_EQ(config.NetServerIpAddr(), "gate.example");
  EXPECT_EQ(config.NetServerPort(), 9001);

  std::string token;
  // The token is read inside the callback, which shows that the user is stored before the callback
  // runs.
  bridge.Login([&] { token = bridge.Token(); });
  Step();
  EXPECT_EQ(token, device->Sdk().accessToken);
  EXPECT_EQ(bridge.OpenId(), "player-1");
  EXPECT_EQ(bridge.AccountAgent()->Age(), 18);

  std::vector<std::string> records;
  // Three records are expected: the first launch step, all six steps together, and the login
  // payload.
  for (const JsonValue& record : AwaitRecords(3)) records.push_back(record["data"].ToString());
  EXPECT_THAT(records, Each(HasSubstr(",5,\"" + GetParam() + "\",")));
  // The order in which the records reach the service is not fixed. The login record shows the
  // user's fields but no access token.
  EXPECT_THAT(
      records,
      UnorderedElementsAre(
          EndsWith(R"("app_funnel",1,[1],1])"), EndsWith(R"("app_funnel",6,[1,2,3,4,5,6],1])"),
          EndsWith(
              R"("app_crash","OnLogin回调{\"OPEN_ID\":\"player-1\",\"ACCOUNT\":\"guest\",\"IS_GUEST\":1,\"AGE\":30}"])")));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_P(SdkChannel, HandsTheSdkItsConfiguration) {
  Bridge& bridge = Boot(GetParam());
  bridge.Initialize(nullptr);
  Step();
  const JsonValue& config = bridge.AccountAgent()->configJson();
  // EXTEND is JSON kept as a text inside the JSON, so it has to be parsed a second time.
  const JsonValue extend = JsonValue::ParseObject(config["EXTEND"].AsString());
  // The start that both channels share. The oversea call ends after the configuration, and the
  // inland one adds the app version.
  const std::string init = "WbSDKHelper.init(activity, \"" + config.ToString() + '"';
  EXPECT_EQ(bridge.AccountAgent()->ChannelId(), "11");
  EXPECT_EQ(bridge.AccountAgent()->BaseUrl(), NkLibs::NkConst::SDK_ACCOUNT_BASE_URL);
  if (bridge.IsOversea()) {
    EXPECT_EQ(config["LANGUAGE_TYPE"].Text(), "en");
    EXPECT_EQ(config["SDK_CS_OSS_URL"].Text(), NkLibs::NkConst::CDN_URL + "/website");
    EXPECT_THAT(extend["GOOGLE_CLIENT_ID"].Text(), MatchesRegex("[0-9]{12}-[a-z0-9]{32}\\..+"));
    // The oversea agent also reports an "open" event once the SDK has started.
    EXPECT_THAT(device->Android().TakeCalls(),
                ElementsAre(init + ")", R"(WbSDKHelper.statsEventPreSet(activity, "open", ""))"));
  } else {
    EXPECT_FALSE(config.Has("LANGUAGE_TYPE"));
    EXPECT_EQ(extend["ALI_PHONE_SECRET"].Text().size(), 320u);
    EXPECT_THAT(device->Android().TakeCalls(), ElementsAre(init + R"(, "1.0.0"))"));
  }

  Answers again;
  bridge.Initialize(Into(again));
  // A second Initialize answers at once with no value and does not start the SDK again.
  EXPECT_EQ(again, Answers{std::nullopt});
  EXPECT_THAT(device->Android().TakeCalls(), Not(Contains(HasSubstr(".init("))));
  // The saved count still rises to 2, since it goes up with each Initialize and not with each
  // start of the SDK.
  EXPECT_EQ(Engine::Prefs().GetInt("app_funnel"), 2);
}

TEST_P(SdkChannel, OnlyTheInlandAgentRetriesAFailedInitialisation) {
  Bridge& bridge = Boot(GetParam());
  // The first start answers with an unreadable record. The second sends two good ones, of which
  // only "x" may count.
  device->Sdk().Script("OnInit", {""});
  device->Sdk().Script("OnInit", {R"({"UUID":"x"})", R"({"UUID":"y"})"});
  Answers answers;
  std::vector<std::int32_t> failures;
  bridge.Initialize(Into(answers), Into(failures));
  // Long enough for the inland agent's first retry, which follows after one second.
  StepFor(1500ms);
  // The dash joins an empty MAC and the UUID "x". The oversea agent has no answer yet, because it
  // does not retry by itself.
  EXPECT_EQ(answers, bridge.IsOversea() ? Answers{} : Answers{"-x"});
  EXPECT_THAT(failures, ElementsAre(1));
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("PellAndroidAccountAgent.OnInitFailed()")));

  if (!bridge.IsOversea()) return;
  // Starting again by hand uses up the second script; "y" arrives after a successful start and is
  // ignored.
  bridge.ReInitialize();
  Step(2);
  EXPECT_EQ(answers, Answers{"-x"});
}

TEST_P(SdkChannel, ReInitializingAStartedSdkAnswersAtOnceAndAnswersAgainDoNot) {
  Bridge& bridge = Boot(GetParam());
  Answers answers;
  bridge.Initialize(Into(answers));
  Step();
  // The SDK has already started, so a further OnInit does not call back.
  Deliver("OnInit", R"({"UUID":"again"})");
  EXPECT_EQ(answers, Answers{"02:00:00:00:00:00-simulated"});
  // Empties the list of calls, so that the check below sees only what ReInitialize does.
  device->Android().TakeCalls();

  bridge.ReInitialize();
  // The callback given to Initialize is used again, this time without a value.
  EXPECT_EQ(answers, (Answers{"02:00:00:00:00:00-simulated", std::nullopt}));
  EXPECT_THAT(device->Android().TakeCalls(), Not(Contains(HasSubstr(".init("))));
}

TEST_F(SdkBridge, TheInlandAgentPacesItsRetries) {
  Bridge& bridge = Boot("taptap");
  // Eight failures are more than the test uses up, so no attempt succeeds within the time given.
  for (int failure = 0; failure < 8; ++failure) device->Sdk().Script("OnInit", {""});
  std::vector<NkHost::Duration> calls;
  auto& sdk = device->Android().Class("com.pell.sdk.helper.WbSDKHelper");
  // Wraps the simulated method to note the game time of each call. The original is copied into the
  // lambda before it is replaced, so the wrapper does not call itself.
  sdk.methods["init"] = [&calls, init = sdk.methods.at("init")](NkSample::SimulatedAndroid::Arguments args) {
    calls.push_back(Engine::Clock().GameTime());
    return init(args);
  };
  std::vector<std::int32_t> failures;
  bridge.Initialize(nullptr, Into(failures));
  // The pauses below add up to 61 seconds, so the seventh call still falls within 62 and the next
  // one, 30 seconds later, does not.
  StepFor(62s);

  std::vector<std::int64_t> pauses;
  for (std::size_t call = 1; call < calls.size(); ++call) {
    // Rounded to whole seconds, because a retry happens on a frame and not at the exact moment.
    pauses.push_back(std::chrono::round<std::chrono::seconds>(calls[call] - calls[call - 1]).count());
  }
  // The pause doubles from one second, but is held at 30 where doubling would give 32.
  EXPECT_THAT(pauses, ElementsAre(1, 2, 4, 8, 16, 30));
  EXPECT_THAT(failures, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(LoggedErrors(), SizeIs(calls.size()));
}

TEST_F(SdkBridge, TheInlandAgentGoesOnAfterARetryThatThrows) {
  Bridge& bridge = Boot("taptap");
  device->Sdk().Script("OnInit", {""});
  std::vector<NkHost::Duration> calls;
  auto& sdk = device->Android().Class("com.pell.sdk.helper.WbSDKHelper");
  sdk.methods["init"] = [&calls, init = sdk.methods.at("init")](NkSample::SimulatedAndroid::Arguments args) {
    calls.push_back(Engine::Clock().GameTime());
    // The second call, which is the first retry, throws before it reaches the SDK, so no OnInit
    // message can come from it.
    if (calls.size() == 2) throw NkHost::InteropError("init is out of reach");
    return init(args);
  };
  Answers answers;
  std::vector<std::int32_t> failures;
  bridge.Initialize(Into(answers), Into(failures));
  StepFor(5s);

  ASSERT_THAT(calls, SizeIs(3));
  // The throw counts as the second failure: the next pause is 2 seconds, as after an unreadable
  // answer.
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(calls[2] - calls[1]), 2s);
  EXPECT_THAT(answers, SizeIs(1));
  EXPECT_THAT(failures, ElementsAre(1, 2));
  // The thrown error is logged between the two failure messages, and the third attempt succeeds
  // without another entry.
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("OnInitFailed"), HasSubstr("init is out of reach"),
                                          HasSubstr("OnInitFailed")));
}

TEST_P(SdkChannel, KeepsTokensAndSecretsToItself) {
  Bridge& bridge = Boot(GetParam());
  // Started before Initialize, so that the events and breadcrumbs from here on are captured for
  // the search below.
  device->StartCrashReports();
  bridge.Initialize(nullptr);
  Step();
  const std::string token = device->Sdk().accessToken, user = device->Sdk().UserRecord();
  for (const char* message : {"OnLogin", "OnAccountInfoRefresh", "OnAccountSwitch", "OnGuestBindPhoneSwitch",
                              "OnAntiAddictionOut", "OnRegister"}) {
    // In turn: the whole user record, an object cut off after the token, the token as a bare text,
    // the record inside a list, and a token given as a list.
    for (const std::string& payload : {user, R"({"ACCESS_TOKEN":")" + token, '"' + token + '"',
                                       '[' + user + ']', R"({"ACCESS_TOKEN":[")" + token + "\"]}"}) {
      Deliver(message, payload);
    }
  }

  // Two readable payloads for each of five answers, step 1, and the login that follows the registration.
  std::vector<std::string> seen;
  for (const JsonValue& record : AwaitRecords(12)) seen.push_back(record.ToString());
  // Six messages with four reports each, although five payloads were sent for every message.
  EXPECT_THAT(device->CrashReports(), SizeIs(6 * 4));
  // A report carries breadcrumbs besides its own message, and both are searched.
  for (const NkHost::CrashEvent& event : device->CrashReports()) {
    seen.push_back(event.message);
    for (const NkHost::Breadcrumb& breadcrumb : event.breadcrumbs) seen.push_back(breadcrumb.message);
  }
  for (const std::string& line : Logged()) seen.push_back(line);

  const PublisherSettings& settings = PublisherSettings::Get();
  // Shows that the SDK configuration really was logged, so the checks below have the right lines
  // to look at.
  EXPECT_THAT(seen, Contains(HasSubstr("mConfigAsset:{")));
  for (const std::string& secret : {token, settings.taptapPhoneLoginSecret, settings.signInClientId,
                                    settings.signingSalt, settings.crashReportUrl}) {
    EXPECT_THAT(seen, Each(Not(HasSubstr(secret))));
  }
}

TEST_F(SdkBridge, TheVersionRequestAlwaysAnswers) {
  Launch("taptap");
  // Whatever the service replies with, the request must end in FAILED and one short error, so the
  // caller is not left waiting.
  for (const Fault fault : {Fault::ServerError, Fault::EmptyReply, Fault::Garbage, Fault::Oversized}) {
    services.SetFault(Service::Version, fault);
    ClearLog();
    EXPECT_EQ(RequestVersion(), VersionResult::FAILED);
    EXPECT_THAT(LoggedErrors(), ElementsAre(SizeIs(Lt(200))));
  }
  services.SetFault(Service::Version, Fault::None);
  // The app is at 1.0.0, and both a newer and an older release force an update: being different is
  // enough.
  for (const char* released : {"1.0.1", "0.9.0"}) {
    services.SetVersionRecord({.appVersion = released});
    EXPECT_EQ(RequestVersion(), VersionResult::FORCE_UPDATE);
  }
  // During an audit the difference is let through, though the service still names 0.9.0.
  Bridge::PlatConfig()->SetIsAudit(true);
  EXPECT_EQ(RequestVersion(), VersionResult::STORED);
}

TEST_F(SdkBridge, AFailedGateRequestIsOnlyLogged) {
  Bridge& bridge = Launch("taptap");
  for (const Fault fault : {Fault::ServerError, Fault::Garbage, Fault::Oversized}) {
    services.SetFault(Service::GateList, fault);
    ClearLog();
    // The callback must not run on a failure, so the test waits for the log entry instead.
    bridge.ReqGateInfo([](const auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return !LoggedErrors().empty(); }));
  }
  // No failed reply is stored, so the port is what it was before.
  EXPECT_EQ(Bridge::PlatConfig()->NetServerPort(), 22);
}

TEST_F(SdkBridge, UnreadableRecordsOfTheSdkAreStillAnswered) {
  Bridge& bridge = Launch("pellOversea");
  const std::string notice = Bridge::PlatConfig()->NoticeUrl();
  // An empty record, a broken one and one that lacks fields. Each is answered with an empty text,
  // so the caller can go on.
  device->Sdk().Script("OnGetCollectRes", {"", "{oops", R"({"gate_list":"g"})"});
  device->Sdk().Script("OnGetGameResUrls", {"{oops"});
  Answers answers;
  bridge.GetCollectRes(Into(answers));
  bridge.GetGameResUrls(Into(answers));
  Step();
  // The notice record is handed on unchanged even though it cannot be read, but the stored address
  // stays as it was.
  EXPECT_EQ(answers, (Answers{"", "", "", "{oops"}));
  EXPECT_EQ(Bridge::PlatConfig()->NoticeUrl(), notice);
  EXPECT_THAT(LoggedErrors(), SizeIs(3));
}

TEST_F(SdkBridge, TheLoginCallbackStaysUntilARegistration) {
  Bridge& bridge = Launch("taptap");
  int logins = 0;
  bridge.Login([&] { ++logins; });
  // The login callback is kept after its first use, so a login that the SDK reports by itself runs
  // it again.
  Deliver("OnLogin", R"({"OPEN_ID":"again"})");
  EXPECT_EQ(logins, 2);

  // A registration drops the callback and then logs in again: the open id is back to "player-1",
  // but the count stays at 2.
  Deliver("OnRegister", "{}");
  Step();
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(bridge.OpenId(), "player-1");

  device->Sdk().openId = "other";
  std::string switchedTo;
  bridge.SwitchAccount([&] { switchedTo = bridge.OpenId(); });
  // A refresh replaces the user without running the switch callback, which is why `switchedTo`
  // still says "other".
  Deliver("OnAccountInfoRefresh", R"({"OPEN_ID":"fresh"})");
  // This message changes neither the user nor the login flag.
  Deliver("OnLogout", "");
  EXPECT_EQ(switchedTo, "other");
  EXPECT_EQ(bridge.OpenId(), "fresh");
  EXPECT_TRUE(bridge.AccountAgent()->IsLogin);
}

TEST_F(SdkBridge, AnAchievementCallbackRunsOnceAndMayAskForTheNext) {
  Bridge& bridge = Launch("pellOversea");
  std::vector<std::string> seen;
  bridge.UnlockAchievement("first", [&](const auto& first) {
    seen.push_back(first.achievementId);
    // Asks again from inside the callback. The new callback must not be lost when the first one is
    // cleared.
    bridge.UnlockAchievement("second", [&](const auto& second) { seen.push_back(second.achievementId); });
  });
  // Two frames, since the second request is made only when the first answer has arrived.
  Step(2);
  // Both callbacks are used up, so this answer must add nothing to `seen`.
  Deliver("OnPlayGamesUnlockAchievement", R"({"achievementId":"repeated"})");

  bridge.IncrementAchievement("third", 4,
                              [&](const auto& result) { seen.push_back(std::to_string(result.steps)); });
  bridge.LoadUnlockedAchievements(
      [&](const auto& result) { seen.push_back(result.achievements.at(1).name); });
  bridge.ShowAchievements([&](const auto& result) { seen.push_back(result.message); });
  Step();
  // The "second" after "4" is the name of the second entry in the unlocked list, not a repeated
  // unlock.
  EXPECT_THAT(seen, ElementsAre("first", "second", "4", "second", "ok"));
}

TEST_F(SdkBridge, AServerChangeWaitsThroughFailures) {
  Bridge& bridge = Launch("taptap");
  Answers answers;
  bridge.ChangeSDKServer(Into(answers));
  // A failure only sets the flag and leaves the callback waiting; the later success clears the
  // flag, runs the callback and stores the audit value.
  bridge.OnChangeSDKServerFail();
  EXPECT_TRUE(bridge.IsChangeSDkServerFailed());

  const std::string record = R"({"gate_list":"g","client_res_v1":"v","is_audit":1})";
  bridge.OnChangeSDKServerSucc(record);
  EXPECT_EQ(answers, Answers{record});
  EXPECT_FALSE(bridge.IsChangeSDkServerFailed());
  EXPECT_TRUE(bridge.IsAudit());
}

TEST_F(SdkBridge, ACustomEventNamesTheTypeOfItsMapUnlessItHasNone) {
  Bridge& bridge = Launch("taptap");
  AccountAgent& agent = *bridge.AccountAgent();
  const std::string event = "[SDK]：投放自定义事件统计！ eventType： = e; eventParamsDic = ";
  // An empty map that is present is logged by the name of its type. Through the bridge, `{}`
  // leaves nothing after the last "=" in the agent's line, and the bridge adds a line of its own.
  const std::pair<NkBase::Action<>, std::vector<std::string>> cases[] = {
      {[&] { agent.TrackCustomEvent("e", AccountAgent::EventParams()); }, {event + "EventParams"}},
      {[&] { bridge.TrackCustomEvent("e", {}); },
       {event, "[SDK]：投放自定义事件统计！ customEventName： = e; customAttributes = EventAttributes"}}};
  for (const auto& [operation, lines] : cases) {
    ClearLog();
    operation();
    EXPECT_THAT(Logged(), ElementsAreArray(lines));
  }
}

TEST_F(SdkBridge, CallsTheSdkByItsOwnNames) {
  Bridge& bridge = Launch("pellOversea");
  AccountAgent& agent = *bridge.AccountAgent();
  AccountAgent::EventParams params;
  // Added in the order z, a, and the SDK must receive them in that order, not sorted.
  params.Add("z", "1");
  params.Add("a", "2");

  // Pairs each operation with the one Java call it must make. The version "9.9" is not passed on,
  // since the app's own 1.0.0 is sent, Japanese becomes "jp", and a missing map is sent as null.
  const std::pair<NkBase::Action<>, std::string> cases[] = {
      {[&] { agent.GetGameResUrls("9.9", nullptr); }, R"(getGameResUrls("1.0.0"))"},
      {[&] { bridge.GetCollectRes(nullptr); }, R"(getCollectRes("1.0.0"))"},
      {[&] { bridge.Login(nullptr); }, "login()"},
      {[&] { bridge.SwitchAccount(nullptr); }, "accountSwitch()"},
      {[&] { bridge.LogOut(); }, "logout()"},
      {[&] { bridge.UserCenter(); }, "userCenter()"},
      {[&] { bridge.CustomerCenter(); }, "csEnter(activity)"},
      {[&] { bridge.CheckCustomNewMsg(); }, "csQueryUnreadMsg(activity)"},
      {[&] { bridge.AppReview(); }, "appReview(activity)"},
      {[&] { bridge.PlayGamesSignIn(); }, "playGamesSignIn(activity)"},
      {[&] { bridge.UnlockAchievement("a", nullptr); }, R"(unlockAchievement(activity, "a"))"},
      {[&] { bridge.IncrementAchievement("a", 3, nullptr); }, R"(incrementAchievement(activity, "a", 3))"},
      {[&] { bridge.LoadUnlockedAchievements(nullptr); }, "loadUnlockedAchievements(activity)"},
      {[&] { bridge.ShowAchievements(nullptr); }, "showAchievements(activity)"},
      {[&] { bridge.AttentionTimeOver(); }, "attentionTimeOver()"},
      {[&] { agent.AttentionNonageCantPlay("20", "21"); }, R"(attentionNonageCantPlay("20", "21"))"},
      {[&] { agent.RequestPermissionsNecessary("[]"); }, R"(requestPermissionsNecessary("[]"))"},
      {[&] { bridge.ChangeSDKLanguage(NkHost::SystemLanguage::Japanese); }, R"(changeSDKLanguage("jp"))"},
      {[&] { bridge.ShareImg(2, "a.jpg", nullptr); }, R"(shareImg(activity, 2, "a.jpg"))"},
      {[&] { bridge.StatsEvent("role", {"1001"}); },
       R"(statsEventPreSet(activity, "role", "{"uid":"1001"}"))"},
      {[&] { agent.StatsEventCustomSet("e", {}); }, R"(statsEventCustomSet(activity, "e", null))"},
      {[&] { agent.StatsEventCustomSet("e", params); },
       R"(statsEventCustomSet(activity, "e", "{"z":"1","a":"2"}"))"}};
  for (const auto& [operation, call] : cases) {
    operation();
    EXPECT_THAT(device->Android().TakeCalls(), ElementsAre("WbSDKHelper." + call));
  }
  // The "role" event takes its uid from the first argument, so it throws when there is none.
  EXPECT_THROW(bridge.StatsEvent("role"), std::out_of_range);

  // The launch intent is started before the activity finishes and the process is killed, because
  // nothing could be started after that.
  bridge.Reboot();
  EXPECT_THAT(device->Android().TakeCalls(),
              ElementsAre("activity.getPackageManager()",
                          R"(packageManager.getLaunchIntentForPackage("com.example.game"))",
                          "intent.setFlags(268468224)", "activity.startActivity(intent)", "activity.finish()",
                          "Process.myPid()", "Process.killProcess(" + std::to_string(getpid()) + ")"));
}

TEST_F(SdkBridge, UtilityCallsFallBackOnAnInteropError) {
  Bridge& bridge = Launch("taptap");
  constexpr auto UNKNOWN = std::numeric_limits<std::int64_t>::max();
  auto& methods = device->Android().Class("com.pell.Pell03Util").methods;
  // Takes all methods out of the simulated class, so each call to it fails until they are put
  // back. `methods` is a reference, so restoring it repairs the same class.
  auto working = std::exchange(methods, {});
  EXPECT_FALSE(bridge.OpenApplicationURL("https://store.example"));
  // If the free space cannot be read, the largest 64-bit value is returned, so a caller that
  // compares sizes finds enough room.
  EXPECT_EQ(bridge.AccountAgent()->GetFreeDiskSpace(), UNKNOWN);
  bridge.CloseApplication();
  // When the kill call fails, the error is logged and the engine is not asked to quit instead.
  EXPECT_FALSE(Engine::IsQuitting());
  EXPECT_THAT(LoggedErrors(), SizeIs(3));

  methods = std::move(working);
  EXPECT_TRUE(bridge.OpenApplicationURL("https://store.example"));
  EXPECT_LT(bridge.AccountAgent()->GetFreeDiskSpace(), UNKNOWN);
  bridge.OpenForceUpdateView({});
  // With its methods back, the update view ends in a kill of the process, the last of the three
  // calls listed below.
  EXPECT_TRUE(device->WasKilled());
  EXPECT_THAT(device->Android().TakeCalls(),
              ElementsAre(R"(Pell03Util.OpenApplicationURL(activity, "https://store.example"))",
                          "Pell03Util.GetAvailableSize()", "Pell03Util.KillProcess()"));
}

TEST_F(SdkBridge, ACallAfterTheDeviceHasGoneIsAnInteropError) {
  Bridge& bridge = Launch("taptap");
  // The agent outlives the device here. Unlike the channel lookup, a logout has no fallback and
  // passes the error on.
  device.reset();
  EXPECT_THROW(bridge.LogOut(), NkHost::InteropError);
}

TEST_F(SdkBridge, TheWebAgentMakesItsOwnAddresses) {
  Launch("wx");
  NkPlatform::PlatInfoConfig& config = *Bridge::PlatConfig();
  config.SetIsAudit(true);
  // Built directly, without a channel id, so it reports "0"; the addresses below still carry the
  // game channel 11.
  WEBGLAccountAgent agent("", "2.0");
  EXPECT_EQ(agent.ChannelId(), "0");

  Answers answers;
  agent.GetCollectRes(Into(answers));
  agent.GetGameResUrls("2.0", Into(answers));
  const std::string& server = NkLibs::NkConst::SERVER_URL;
  // Both answers come inside the call: the first is the address that was just built, the second
  // has no value.
  EXPECT_EQ(answers, (Answers{config.ReqResUrl(), std::nullopt}));
  EXPECT_THAT(config.ReqResUrl(),
              StartsWith(server + "/zone/client_res_v1?type_id=1&version=2.0&game_channel_id=11&t=1"));
  EXPECT_EQ(config.NoticeUrl(), server + "/rv3/game_notice?type_id=1&game_channel_id=11");
  // Making the addresses must not reset the audit flag that was set before.
  EXPECT_TRUE(config.IsAudit());
}

}  // namespace
