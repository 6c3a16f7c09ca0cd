/*
 * Feeds JSON records to the setters of PellPlatInfoConfig and reads back the getters, mainly to
 * fix what survives a bad record. The fixture builds a new `config` for each test, so values carry
 * over from call to call only inside one test, and several checks rest on that. The last test
 * works on the shared object behind Bridge::PlatConfig() instead and therefore has to call Launch
 * first.
 */
#include <set>

#include "platform/config/PellPlatInfoConfig.h"
#include "tests/support/PublisherTest.h"

namespace {

using namespace testing;

class PlatformConfiguration : public NkTest::PublisherTest {
 protected:
  NkPlatform::PellPlatInfoConfig config;
};

TEST_F(PlatformConfiguration, OnlyTheIntegerOneMeansStoreReview) {
  const auto record = [](const std::string& audit) {
    return R"({"gate_list":"g","client_res_v1":12,"is_audit":)" + audit + "}";
  };
  // Both 2 and 0 come straight after a 1, so a flag that could only be switched on would fail
  // here.
  for (const std::string audit : {"1", "2", "1", "0"}) {
    config.SetCollectRes(record(audit));
    EXPECT_EQ(config.IsAudit(), audit == "1");
  }
  for (const char* audit : {"\"1\"", "true", "1.0", "null"})
    EXPECT_ANY_THROW(config.SetCollectRes(record(audit)));
  // With true as second argument an empty record does not throw, and the number 12 from an earlier
  // record is still there, read as text.
  config.SetCollectRes("", true);
  EXPECT_EQ(config.ReqResUrl(), "12");
}

TEST_F(PlatformConfiguration, AnIncompleteRecordKeepsWhatWasRead) {
  // ResUrlCdn is in the record, yet it stays empty after the throw, while the two versions are
  // kept.
  EXPECT_THROW(config.SetVersionInfo(R"({"data":{"StcVersion":7,"ResVersion":"2","ResUrlCdn":"c"}})"),
               NkBase::FormatError);
  EXPECT_THAT((std::array{config.StcVersion(), config.ResVersion(), config.ResUrlCdn()}),
              ElementsAre("7", "2", ""));
  config.SetGameRes("{}");
  EXPECT_THAT(config.NoticeUrl(), EndsWith("/rv3/game_notice?game_channel_id=11&type_id=1"));
}

TEST_F(PlatformConfiguration, ABadGateListKeepsTheLastGate) {
  config.SetGateInfo(R"({"data":["z:7"]})");
  // In turn: no port, no gate, a text in place of the list, a port above 65535, a negative port
  // and an empty port.
  for (const char* data : {R"(["a"])", "[]", R"("b:1")", R"(["c:65536"])", R"(["d:-1"])", R"(["e:"])"}) {
    EXPECT_ANY_THROW(config.SetGateInfo(R"({"data":)" + std::string(data) + "}")) << data;
    EXPECT_EQ(config.NetServerIpAddr(), "z") << data;
    EXPECT_EQ(config.NetServerPort(), 7) << data;
  }
}

TEST_F(PlatformConfiguration, EveryGateHasItsChance) {
  std::set<std::pair<std::string, int>> chosen;
  // If the three gates are drawn evenly and independently, the chance of missing one in 200 draws
  // is about 3 * (2/3)^200, far below one in 10^30.
  for (int i = 0; i < 200; ++i) {
    config.SetGateInfo(R"({"data":["a:1","b:2:x","c:65535"]})");
    chosen.emplace(config.NetServerIpAddr(), config.NetServerPort());
  }
  EXPECT_THAT(chosen, ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 65535)));
}

TEST_F(PlatformConfiguration, KeepsTheServerList) {
  Launch("dev");
  NkPlatform::PlatInfoConfig& plain = *Bridge::PlatConfig();
  plain.ExternalSetPlatInfo({.id = 1});
  plain.Initilize();
  EXPECT_FALSE(plain.CurServerInfo());
  EXPECT_EQ(Bridge::GetReqServerListJson(), "");

  // The number 3 is stored as the text "3". On the dev channel the bridge then answers with the QA
  // entry, and a list without that entry makes it throw.
  plain.SetReqServerList(R"({"QA":"qa.example","Dev":3})");
  EXPECT_THAT(std::vector(plain.ReqServerList()->begin(), plain.ReqServerList()->end()),
              ElementsAre(Pair("QA", "qa.example"), Pair("Dev", "3")));
  EXPECT_EQ(Bridge::GetReqServerListJson(), "qa.example");
  plain.SetReqServerList("{}");
  EXPECT_THROW(Bridge::GetReqServerListJson(), std::out_of_range);
}

}  // namespace
