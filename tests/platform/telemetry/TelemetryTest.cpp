#include "NkLibs/NkConst.h"
#include "platform/telemetry/PellTracker.h"
#include "tests/support/PublisherTest.h"

namespace {

using namespace Rv3::SDK;
using namespace NkHost;
using namespace testing;
using Service = NkSample::LocalServices::Service;
using Telemetry = NkTest::PublisherTest;

TEST_F(Telemetry, ARecordHasTheLayoutAndSignatureThatTheServiceKnows) {
  AppConst& constants = Boot("taptap").AppConst();
  constants.Init();
  constants.sdkUid = 9;
  constants.roleLv = 3;
  constants.roleStageId = 4;
  bool taken = false;
  const std::string time = std::to_string(PellTracker::GetNowTimestamp());
  PellTracker().Track([&] { taken = true; }, {~std::uint64_t{0}, "tutorial", 1.5, "a\xff"});
  ASSERT_TRUE(StepUntil([&] { return taken; }));

  const JsonValue record = services.TrackerRecords().at(0);
  const std::string nonce = record["nonce"].Text(), uid = "18446744073709551615";
  EXPECT_THAT(nonce, MatchesRegex("[A-Za-z0-9]{3,9}"));
  EXPECT_EQ(PellTracker::MD5Encrypt("a"), "0cc175b9c0f1b6a831c399e269772661");
  const std::string sign =
      PellTracker::MD5Encrypt("nonce=" + nonce + "&time_stamp=" + time + "&uid=" + uid + "&nk_track_2026");
  EXPECT_EQ(
      record.ToString(),
      NkBase::Format(R"({{"nonce":"{0}","time_stamp":{1},"sdk_uid":{2},"sign":"{3}","data":[{1},1,{2},9,)"
                     R"("test-device","{4}",1,0,"Test OS","test-device","Test Model","com.example.game",)"
                     R"("1.0.0",5,"taptap","127.0.0.1",3,4,"tutorial",1.5,"a�"]}})",
                     nonce, time, uid, sign, constants.startId));

  const auto forged = Engine::Http().Send({.url = services.Url() + "/tracker",
                                           .body = NkBase::ToBytes(record.With("sdk_uid", 1).ToString()),
                                           .headers = {"Content-Type: application/json"}});
  EXPECT_EQ(Await(forged).status, 403);
}

TEST_F(Telemetry, ARecordThatCannotGoCallsNobodyBack) {
  Boot("dev");
  const NkBase::Action<> never = [] { ADD_FAILURE(); };
  PellTracker tracker;
  EXPECT_THROW(tracker.Track(never, {}), std::out_of_range);
  EXPECT_THROW(tracker.Track(never, {"user", "event"}), NkBase::InvalidCastError);
  EXPECT_THROW(tracker.TrackLaunchStep(0, -1), std::invalid_argument);

  NkLibs::NkConst::SDK_TRACKER.clear();
  PellTracker().Track(never, {0u, "without an address"});
  EXPECT_THAT(Logged(), Contains("没有域名不上报了"));

  Bridge::SetPlatConfig(std::make_shared<NkPlatform::PlatInfoConfig>());
  Bridge::PlatConfig()->SetIsAudit(true);
  tracker.Track(never, {0u, "under review"});
  Bridge::PlatConfig()->SetIsAudit(false);
  EXPECT_THAT(Logged(), Each(Not(HasSubstr("发送打点!"))));

  services.SetFault(Service::Tracker, NkSample::LocalServices::Fault::ServerError);
  tracker.Track(never, {0u, "refused"});
  ASSERT_TRUE(StepUntil([&] { return !LoggedErrors().empty(); }));
  EXPECT_THAT(LoggedErrors(), ElementsAre(AllOf(StartsWith("打点请求失败: "), EndsWith("Code: 500"))));
  EXPECT_THAT(services.Requests(Service::Tracker), SizeIs(1));
}

TEST_F(Telemetry, CrashReportsCarryTheLaunchAndTheLatestErrors) {
  Bridge& bridge = Boot("taptap");
  device->StartCrashReports();
  for (int i = 0; i < 30; ++i) {
    EngineLog::Error(std::to_string(i));
    EngineLog::Warning("neither an event nor a breadcrumb");
    EngineLog::Info("nor this");
  }
  ASSERT_THAT(device->CrashReports(), SizeIs(30));
  const CrashEvent last = device->CrashReports().back();
  EXPECT_EQ(last.environment, "KV.Android.taptap.1.0.0.4029");
  EXPECT_EQ(last.contexts.at("Character").at("startId"), bridge.AppConst().startId);
  EXPECT_THAT(last.stackTrace, Not(IsEmpty()));
  ASSERT_THAT(last.breadcrumbs, SizeIs(25));
  EXPECT_EQ(last.breadcrumbs.front().message, "4");
}

TEST_F(Telemetry, CrashReportsAreFiltered) {
  Boot("taptap");
  device->StartCrashReports();
  CrashReporter::Capture({.message = "console", .tags = {{"Rv3LogSource", "LogToConsole"}}});
  CrashReporter::Capture({.message = "pruned", .tags = {{"LoggerHelperPruneBreadcrumbs", ""}}});
  CrashReporter::AddBreadcrumb({CrashLevel::Info, "plain"});
  CrashReporter::AddBreadcrumb({CrashLevel::Warning, "warning"});
  CrashReporter::Capture({.message = "other", .tags = {{"Rv3LogSource", "File"}}});

  const std::vector<CrashEvent> events = device->CrashReports();
  ASSERT_THAT(events,
              ElementsAre(Field(&CrashEvent::message, "warning"), Field(&CrashEvent::message, "other")));
  EXPECT_EQ(events[0].level, CrashLevel::Warning);
  EXPECT_THAT(events[1].breadcrumbs, SizeIs(2));
}

}  // namespace
