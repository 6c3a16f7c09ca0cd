/*
 * Tests how a rewarded-ad request ends when the SDK answers late, twice or not at all, inland and
 * overseas. The scripted SDKs count loads and keep a ready flag, while the test raises each notice
 * through Send and lets time pass by stepping frames. Start must come before Run, as it binds the
 * SDKs and selects the channel's script and notices. Run plays the rows one after another on the
 * same bridge, so whatever a row leaves behind would reach the next.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/device/Device.h"
#include "platform/ads/PendingLoad.h"
#include "tests/support/PublisherTest.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using NkHost::AdListeners;
using Rv3::SDK::ADState;

constexpr ADState FINISH = ADState::FINISH, LOAD_FAIL = ADState::LOAD_FAIL;

/// What the scripted ad SDKs keep: they send nothing by themselves, as the test sends each notice.
struct Script {
  // Compared before and after a request, to tell whether that request started a load.
  int loads = 0;
  // Set when Send delivers Loaded and cleared by a show, so one load serves one ad.
  bool ready = false;
};

class ScriptedInlandAds final : public NkHost::IInlandAdSdk, public Script {
 public:
  void SetCustomUserMap(const Values&) override {}
  void Initialize(const std::string&) override {}
  void SetAutoExpiryCheck(bool) override {}
  void CheckExpiry() override {}
  void SetCustomAdInfo(const std::string&, const Values&) override {}
  void EnterAdScenario(const std::string&, const std::string&) override {}
  void LoadRewardedVideo(const std::string&, const Values&) override { ++loads; }
  bool IsRewardedVideoReady(const std::string&) override { return ready; }
  void ShowRewardedVideo(const std::string&, const std::string&) override { ready = false; }
};

class ScriptedOverseaAds final : public NkHost::IOverseaAdSdk, public Script {
 public:
  void SetUserId(const std::string&) override {}
  void SetSdkKey(const std::string&) override {}
  void Initialize(const std::vector<std::string>&) override {}
  void LoadRewardedAd(const std::string&) override { ++loads; }
  bool IsRewardedAdReady(const std::string&) override { return ready; }
  void ShowRewardedAd(const std::string&, const std::optional<std::string>&,
                      const std::optional<std::string>&) override {
    ready = false;
  }
};

/// What happens, in order: a request of caller A or B, a notice, frames stepped for a time, a pause of the
/// game by its time scale until the row ends, or a stay in the background.
enum class Event {
  A,
  B,
  Loaded,
  LoadFailed,
  Rewarded,
  Closed,
  AlmostTheTimeout,
  TheTimeout,
  Pause,
  Background
};

struct Case {
  const char* name;
  std::vector<Event> events;
  // Every state the caller must hear, in order; empty for a caller that makes no request in the
  // row.
  std::vector<ADState> toldA, toldB;
};

class ScriptedAds : public NkTest::PublisherTest {
 protected:
  /// Initialises the channel's ads, with none loaded and no load running.
  void Start(const std::string& channel) {
    Bridge& bridge = Boot(channel);
    // Keeps the device's own Android part but swaps in the scripted ad SDKs, before InitADReward
    // sets the ads up.
    NkHost::Device::Bind({.android = &device->Android(), .overseaAds = &oversea, .inlandAds = &inland});
    bridge.InitADReward({"user", "30"});
    if (bridge.IsOversea()) {
      script = &oversea;
      // The order must match the names that Send unpacks: loaded, load failed, rewarded, closed.
      // Overseas the last is called hidden.
      notices = {&oversea.loaded, &oversea.loadFailed, &oversea.rewardReceived, &oversea.hidden};
      oversea.initialized(NkHost::IOverseaAdSdk::Configuration{true});
      Send(Event::LoadFailed);  // that of the ad it loads ahead
    } else {
      script = &inland;
      notices = {&inland.loaded, &inland.loadFailed, &inland.rewarded, &inland.closed};
      inland.initFinished(true);
    }
  }

  /// Checks what each caller is told, and that three requests that the SDK answers well are then rewarded.
  void Run(const std::vector<Case>& cases) {
    for (const auto& [name, events, toldA, toldB] : cases) {
      SCOPED_TRACE(name);
      std::vector<ADState> a, b, after;
      for (const Event event : events) {
        if (event == Event::A) Show(Into(a));
        if (event == Event::B) Show(Into(b));
        // A and B fall to Send's default branch and do nothing more there.
        Send(event);
      }
      EXPECT_EQ(a, toldA);
      EXPECT_EQ(b, toldB);
      // Undoes a Pause, which would otherwise last into the requests below and the next row.
      NkHost::Engine::Clock().SetTimeScale(1);

      for (int request = 0; request < 3; ++request) {
        const int loads = script->loads;
        Show(Into(after));
        // A row such as "no answer, then a late one" leaves an ad ready. The first request then
        // shows it without a load, and a Loaded sent regardless would make another ad ready.
        if (script->loads > loads) Send(Event::Loaded);
        Send(Event::Rewarded);
        Send(Event::Closed);
      }
      // A wait or callback left over from the row would show here as a missing, extra or different
      // state.
      EXPECT_THAT(after, ElementsAre(FINISH, FINISH, FINISH));
    }
    EXPECT_THAT(LoggedErrors(), IsEmpty());
  }

 private:
  static void Show(NkBase::Action<ADState> action) {
    Bridge::Instance().ShowRewardVideoAd(std::move(action), 0);
  }

  void Send(Event event) {
    const auto [loaded, loadFailed, rewarded, closed] = notices;
    const std::string unit = Bridge::Instance().AdReward()->AdId();
    switch (event) {
      // The flag is set before the notice because the handler may show the ad at once, which
      // clears it. Set afterwards, it would report an ad that has already been used.
      case Event::Loaded: script->ready = true; return (*loaded)({unit});
      case Event::LoadFailed: return (*loadFailed)({unit, "no fill"});
      case Event::Rewarded: return (*rewarded)({unit, "1 reward"});
      case Event::Closed: return (*closed)({unit});
      case Event::AlmostTheTimeout: return StepFor(Rv3::SDK::PendingLoad::LOAD_TIMEOUT - 1s);
      case Event::TheTimeout: return StepFor(Rv3::SDK::PendingLoad::LOAD_TIMEOUT);
      // The paused row still expects LOAD_FAIL, so the wait for a load must not run on scaled
      // time.
      case Event::Pause: return NkHost::Engine::Clock().SetTimeScale(0);
      // The row with this event expects FINISH, so a single ten-minute frame must not use up the
      // timeout.
      case Event::Background: return Step(1, 10min);  // the first frame back carries the whole stay
      default: return;
    }
  }

  ScriptedInlandAds inland;
  ScriptedOverseaAds oversea;
  Script* script = nullptr;
  std::array<AdListeners*, 4> notices{};
};

using enum Event;

/// The rows that both channels answer alike, none of them with an ad ready at the first request.
std::vector<Case> CasesOfEitherChannel() {
  // In "a late answer to the next request", A has already heard LOAD_FAIL, so the load serves B
  // alone. In the double tap with no answer both channels give the same states for different
  // reasons: inland refuses B and A times out, while overseas B replaces A and then times out
  // itself.
  return {
      {"no answer", {A, TheTimeout}, {LOAD_FAIL}, {}},
      {"no answer while the game is paused", {Pause, A, TheTimeout}, {LOAD_FAIL}, {}},
      {"no answer, then a late one", {A, TheTimeout, Loaded}, {LOAD_FAIL}, {}},
      {"no answer, then a late failure", {A, TheTimeout, LoadFailed}, {LOAD_FAIL}, {}},
      {"a late answer to the next request",
       {A, TheTimeout, B, Loaded, Rewarded, Closed},
       {LOAD_FAIL},
       {FINISH}},
      {"an answer within the time", {A, AlmostTheTimeout, Loaded, Rewarded, Closed}, {FINISH}, {}},
      {"an answer after a stay in the background", {A, Background, Loaded, Rewarded, Closed}, {FINISH}, {}},
      {"two answers", {A, Loaded, Loaded, Rewarded, Closed}, {FINISH}, {}},
      {"two failures", {A, LoadFailed, LoadFailed}, {LOAD_FAIL}, {}},
      {"a double tap that gets no answer", {A, B, TheTimeout}, {LOAD_FAIL}, {LOAD_FAIL}}};
}

TEST_F(ScriptedAds, InlandGivesUpALoadWithNoAnswerAndTurnsASecondRequestAway) {
  Start("taptap");
  std::vector<Case> cases = CasesOfEitherChannel();
  cases.push_back({"a double tap", {A, B, Loaded, Rewarded, Closed}, {FINISH}, {LOAD_FAIL}});
  // B is refused and does not extend A's wait. When Loaded comes, A has waited twice the timeout
  // less two seconds, so it has been given up too.
  cases.push_back({"a second request late in the wait",
                   {A, AlmostTheTimeout, B, AlmostTheTimeout, Loaded, Rewarded, Closed},
                   {LOAD_FAIL},
                   {LOAD_FAIL}});
  Run(cases);
}

TEST_F(ScriptedAds, OverseaGivesUpALoadWithNoAnswerAndOneThatALaterRequestTakesOver) {
  Start("pellOversea");
  std::vector<Case> cases = CasesOfEitherChannel();
  cases.push_back({"a double tap", {A, B, Loaded, Rewarded, Closed}, {LOAD_FAIL}, {FINISH}});
  // B takes the load over and its wait starts afresh. At Loaded it has waited one second less than
  // the timeout, so it still gets its ad.
  cases.push_back({"a second request late in the wait",
                   {A, AlmostTheTimeout, B, AlmostTheTimeout, Loaded, Rewarded, Closed},
                   {LOAD_FAIL},
                   {FINISH}});
  Run(cases);
}

}  // namespace
