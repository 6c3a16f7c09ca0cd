/*
 * Checks which outcomes rewarded-ad requests hear from simulated networks, whose loading, viewing
 * and lost endings are switched by fields. Tests on AdsOfChannel run once overseas and once
 * inland; the others check one channel's SDK calls, or drive a PendingAd directly where the order
 * of notices matters. Callbacks append to vectors, so a surplus outcome fails a test just as a
 * wrong one does. The networks answer over several frames, so tests that go through the bridge
 * call Settle before they check outcomes.
 */
#include "NkLibs/NkConst.h"
#include "platform/ads/PendingAd.h"
#include "platform/config/PublisherSettings.h"
#include "tests/support/PublisherTest.h"

namespace {

using namespace testing;
using NkSample::SimulatedAdNetwork;
using Rv3::SDK::ADState;
using Viewing = SimulatedAdNetwork::Viewing;

class Ads : public NkTest::PublisherTest {
 protected:
  /// More frames than two ads take.
  void Settle() { Step(20); }

  static void Show(NkBase::Action<ADState> action, int goodsId = 0) {
    Bridge::Instance().ShowRewardVideoAd(std::move(action), goodsId);
  }

  std::vector<ADState> states;
};

class AdsOfChannel : public Ads, public WithParamInterface<std::string> {
 protected:
  // Called by the test rather than the fixture's set-up, so that a test can first change a switch
  // such as initSucceeds.
  void Start() {
    bridge.InitADReward({"user", "30"});
    Settle();
  }

  // Members initialise in declaration order, so the bridge must stay above network, whose
  // initialiser asks it for the channel.
  Bridge& bridge = Boot(GetParam());
  SimulatedAdNetwork& network =
      bridge.IsOversea() ? static_cast<SimulatedAdNetwork&>(device->OverseaAds()) : device->InlandAds();
};
INSTANTIATE_TEST_SUITE_P(, AdsOfChannel, Values("pellOversea", "taptap"),
                         [](const auto& test) { return test.param; });

TEST_P(AdsOfChannel, EachRequestGetsOneOutcome) {
  Start();
  const struct {
    bool loads;
    Viewing viewing;
    ADState outcome;
  } cases[] = {{true, Viewing::Rewarded, ADState::FINISH},
               {true, Viewing::Skipped, ADState::FAIL},
               {true, Viewing::DisplayFails, ADState::FAIL},
               {false, Viewing::Rewarded, ADState::LOAD_FAIL},
               {true, Viewing::Rewarded, ADState::FINISH}};
  // The last case repeats the first, to show that the failed load before it leaves nothing behind.
  for (const auto& [loads, viewing, outcome] : cases) {
    network.loadSucceeds = loads;
    network.viewing = viewing;
    Show(Into(states));
    Settle();
    // A request without a callback must run through the same ending without logging an error or
    // adding an outcome.
    Show(nullptr);
    Settle();
    // Emptying the vector here makes a late outcome of this round fail the next one.
    EXPECT_THAT(std::exchange(states, {}), ElementsAre(outcome));
  }
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_P(AdsOfChannel, AnOutcomeMayAskForTheNextAd) {
  Start();
  Show([&](ADState) {
    network.adReady = true;  // so the next one is awaited before this one closes
    Show(Into(states));
  });
  Settle();

  // The same nesting from a failed load: the outer callback turns loading on again before it asks,
  // so the inner request can finish. Only the inner requests write to states, hence two outcomes.
  network.loadSucceeds = false;
  Show([&](ADState) {
    network.loadSucceeds = true;
    Show(Into(states));
  });
  Settle();
  EXPECT_THAT(states, ElementsAre(ADState::FINISH, ADState::FINISH));
}

TEST_P(AdsOfChannel, ASecondRequestDoesNotTakeTheRewardOfTheAdOnScreen) {
  Start();
  std::vector<ADState> second;
  network.adReady = true;
  Show(Into(states));
  // Offers another ready ad, so that the FAIL below comes from the ad on screen and not from a
  // missing one.
  network.adReady = true;
  Show(Into(second));
  Settle();
  EXPECT_THAT(states, ElementsAre(ADState::FINISH));
  EXPECT_THAT(second, ElementsAre(ADState::FAIL));
  EXPECT_THAT(network.TakeCalls(), Contains(StartsWith("Show ")).Times(1));
}

TEST_P(AdsOfChannel, ALostEndCostsOnlyItsOwnAdAndTheNextRequest) {
  Start();
  constexpr ADState FAIL = ADState::FAIL, FINISH = ADState::FINISH;
  const struct {
    Viewing viewing;
    bool nextIsReady;  // so that the next ad opens with no load before it
    ADState outcome;
    std::vector<ADState> next;
  } cases[] = {{Viewing::Skipped, false, FAIL, {FAIL, FINISH, FAIL}},
               {Viewing::DisplayFails, false, FAIL, {FAIL, FINISH, FAIL}},
               {Viewing::Rewarded, false, FINISH, {FINISH, FINISH, FAIL}},
               {Viewing::Rewarded, true, FINISH, {FINISH, FINISH, FAIL}}};
  // After a skipped viewing with a lost end, the first later request pays: it hears FAIL although
  // its own viewing is Rewarded, and the two after it hear their own FINISH and FAIL. After a
  // rewarded viewing the caller already has its FINISH, so the lost close costs the later requests
  // nothing.
  for (const auto& [viewing, nextIsReady, outcome, next] : cases) {
    std::vector<ADState> lost;
    network.viewing = viewing;
    network.losesEnd = true;
    Show(Into(lost));
    Settle();
    network.losesEnd = false;
    network.adReady = nextIsReady;
    for (const Viewing nextViewing : {Viewing::Rewarded, Viewing::Rewarded, Viewing::Skipped}) {
      network.viewing = nextViewing;
      Show(Into(states));
      Settle();
    }
    // Checked after the later requests, because a caller whose end got lost may wait until one of
    // them gives it up.
    EXPECT_THAT(lost, ElementsAre(outcome));
    EXPECT_EQ(std::exchange(states, {}), next);
  }
}

TEST_F(Ads, AnAdLoadedForARequestMadeDuringAnotherDoesNotTakeThatOnesReward) {
  Rv3::SDK::PendingAd pending;
  std::vector<ADState> onScreen, during;
  ASSERT_TRUE(pending.TryAwait(Into(onScreen), pending.Arrive()));
  const auto arrival = pending.Arrive();
  pending.OnLoaded();  // the ad of the request that arrived, loaded before the one on screen ends
  // Refused because its arrival was taken while the first ad was still unrewarded, even though an
  // ad has loaded since.
  EXPECT_FALSE(pending.TryAwait(Into(during), arrival));
  pending.OnRewarded();
  pending.OnClosed();
  EXPECT_THAT(onScreen, ElementsAre(ADState::FINISH));
  EXPECT_THAT(during, ElementsAre(ADState::FAIL));
}

TEST_F(Ads, TheCloseOfARewardedAdIsNotTheNextAdsAfterALoad) {
  Rv3::SDK::PendingAd pending;
  std::vector<ADState> first, next;
  ASSERT_TRUE(pending.TryAwait(Into(first), pending.Arrive()));
  pending.OnRewarded();
  const auto arrival = pending.Arrive();  // the reward asks for the next ad
  pending.OnLoaded();                     // which loads before this one closes
  // Accepted before the first ad closes, because this arrival was taken after the reward had
  // settled the first caller.
  ASSERT_TRUE(pending.TryAwait(Into(next), arrival));
  // This close belongs to the first ad. Counted for the next one, it would come before that one's
  // reward and end it with FAIL.
  pending.OnClosed();
  pending.OnRewarded();
  pending.OnClosed();
  EXPECT_THAT(first, ElementsAre(ADState::FINISH));
  EXPECT_THAT(next, ElementsAre(ADState::FINISH));
}

TEST_P(AdsOfChannel, RefusesRequestsAfterAFailedInitialisation) {
  network.initSucceeds = false;
  Start();
  // Drops the calls of the first start, so that the empty record below proves that neither the
  // second start nor the request reaches the SDK.
  network.TakeCalls();
  Start();
  Show(Into(states));
  Settle();
  // The refused caller hears nothing, not even a failure; the logged error is the only sign.
  EXPECT_THAT(states, IsEmpty());
  EXPECT_THAT(network.TakeCalls(), IsEmpty());
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("广告SDK没有初始化成功就请求广告")));
}

TEST_P(AdsOfChannel, HearsNothingOnceDisposed) {
  Start();
  network.adReady = true;
  Show(Into(states));
  // No frame has been stepped since the request, so the ad's notices would fall into the Settle
  // below.
  bridge.AdReward()->Dispose();
  Settle();
  EXPECT_THAT(states, IsEmpty());
}

TEST_F(Ads, OverseaLoadsAheadAndALaterRequestTakesALoadOver) {
  Boot("pellOversea").InitADReward({"user"});
  Settle();
  Show(nullptr, 12);
  Settle();
  std::vector<ADState> replaced;
  Show(Into(replaced));
  Show(Into(states), -1);
  Settle();

  const std::string& unit = NkLibs::NkConst::AD_ID;
  // The first Load runs ahead of any request and serves the show with goods 12. The next two
  // belong to the requests for replaced and states, and the one Show after them is for the later
  // request, whose goods id of -1 goes out as null.
  EXPECT_THAT(device->OverseaAds().TakeCalls(),
              ElementsAre("User user", "Key " + Rv3::SDK::PublisherSettings::Get().overseaAds.sdkKey,
                          "Initialize " + unit, "Load " + unit, "Show " + unit + " null 12", "Load " + unit,
                          "Load " + unit, "Show " + unit + " null null"));
  EXPECT_THAT(replaced, ElementsAre(ADState::LOAD_FAIL));
  EXPECT_THAT(states, ElementsAre(ADState::FINISH));
}

TEST_F(Ads, OverseaHasAUnitForStoreReview) {
  Bridge& bridge = Launch("pellOversea");
  // Switched on between Launch and InitADReward, so that it is in place when the ads are
  // initialised.
  Bridge::PlatConfig()->SetIsAudit(true);
  bridge.InitADReward({"user"});
  EXPECT_EQ(bridge.AdReward()->AdId(), NkLibs::NkConst::AUDIT_AD_ID);
}

TEST_F(Ads, InlandLoadsOnRequestAndTurnsASecondOneAway) {
  Bridge& bridge = Boot("store");
  // Inland also needs the second value, which goes out as user_age, so a list of one is out of
  // range. The ad object exists all the same, and the next line sets it up with a full list.
  EXPECT_THROW(bridge.InitADReward({"user"}), std::out_of_range);
  bridge.AdReward()->InitSDK({"user", "30"});
  Settle();
  Show(Into(states), 12);
  Show(Into(states), 7);
  Settle();

  const std::string unit = "5E8A0C2F6B4D9173E8C0A4F2B6D1973C", scene = unit + " sceneId";
  // Goods 7 leaves no trace here: the second request is turned away while the first one's load
  // runs, which is why LOAD_FAIL comes first in states.
  EXPECT_THAT(
      device->InlandAds().TakeCalls(),
      ElementsAre("User segment_id=1571 user_age=30 user_id=user",
                  "Initialize 6B2F8E0D4C7A193E5D0B8F2C7A4E6190", "AutoExpiry off", "CheckExpiry",
                  "Info " + unit + " CUSTOM_DATA=12", "Enter " + scene, "Load " + unit, "Show " + scene));
  EXPECT_THAT(states, ElementsAre(ADState::LOAD_FAIL, ADState::FINISH));
}

TEST_F(Ads, InlandShowsAnAdWithItsOwnGoodsWhenTheCallerItGivesUpAsksAgain) {
  Boot("store").InitADReward({"user", "30"});
  Settle();
  NkSample::SimulatedInlandAds& network = device->InlandAds();
  network.viewing = Viewing::Skipped;
  network.losesEnd = true;  // so that a later ad gives this caller up, who asks again at once
  Show(
      [&](ADState state) {
        states.push_back(state);
        Show(Into(states), 7);
      },
      5);
  Settle();
  network.viewing = Viewing::Rewarded;
  network.losesEnd = false;
  Show(Into(states), 12);  // turned away, but its ad stays loaded
  Settle();
  network.TakeCalls();
  Show(Into(states), 12);
  Settle();

  const std::string unit = "5E8A0C2F6B4D9173E8C0A4F2B6D1973C";
  // There is no Load, since the ad of the refused request was kept, and the info carries this
  // request's 12 rather than the 7 of the caller who asked again.
  EXPECT_THAT(network.TakeCalls(), ElementsAre("Info " + unit + " CUSTOM_DATA=12",
                                               "Enter " + unit + " sceneId", "Show " + unit + " sceneId"));
  // The three failures are the first caller's, that of its repeated request with goods 7, and that
  // of the first request with goods 12.
  EXPECT_THAT(states, ElementsAre(ADState::FAIL, ADState::FAIL, ADState::FAIL, ADState::FINISH));
}

}  // namespace
