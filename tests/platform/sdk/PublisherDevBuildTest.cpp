#include "tests/support/PublisherTest.h"

namespace {

using PublisherInADevBuild = NkTest::PublisherTest;

TEST_F(PublisherInADevBuild, ForcesNoUpdateAndShowsInlandTestAds) {
  Bridge& bridge = Launch("taptap");
  services.SetVersionRecord({.appVersion = "9.0.0"});
  EXPECT_EQ(RequestVersion(), Rv3::SDK::VersionResult::STORED);

  bridge.InitADReward({"user", "30"});
  EXPECT_EQ(bridge.AdReward()->AdId(), "C3B9E1F7A5D0815E6C1A7F3B7D5E0C28");
}

TEST_F(PublisherInADevBuild, ShowsOverseaTestAds) {
  Bridge& bridge = Boot("pellOversea");
  bridge.InitADReward({"user"});
  EXPECT_EQ(bridge.AdReward()->AdId(), "b7f2a94c1e0d6358");
}

}  // namespace
