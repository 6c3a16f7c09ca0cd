/*
 * Checks a build in which profiling can be switched on. Start returns 1 when a measurement begins,
 * 0 when one is already running and -1 when the profiler is off; that result is handed to End,
 * which records a sample only for 1.
 */
#include <gtest/gtest.h>

#include "NkLibs/Debug/ProfilerWatchMgr.h"

namespace NkLibs {
namespace {

using enum EnumProfileWatchFuncName;

class ActiveProfiler : public testing::Test {
 protected:
  ActiveProfiler() { profiler.Active(); }
  // The profiler is a singleton, so its statistics would otherwise reach the next test.
  ~ActiveProfiler() override { profiler.Clear(); }

  FunctionStat& UpdateStat() { return *profiler.GetFunctionStat().value()[1]; }

  ProfilerWatchMgr& profiler = ProfilerWatchMgr::Instance();
};

TEST_F(ActiveProfiler, TakesOneSampleInMicrosecondsForEachMeasurementThatBegan) {
  // Started before and read after the measurement, it gives an upper bound for the sample.
  Stopwatch around;
  around.Start();
  EXPECT_EQ(profiler.Start(BattleUpdate), 1);
  while (UpdateStat().watch->Elapsed() < std::chrono::microseconds(200)) continue;
  EXPECT_EQ(profiler.Start(BattleUpdate), 0);
  profiler.End(BattleUpdate, 0);
  EXPECT_EQ(UpdateStat().ToString(), "id:BattleUpdate,depth:0,count:0,totalTime:0,minTime:9999999,maxTime:0");

  profiler.End(BattleUpdate, 1);
  // The first End already closed the measurement, so this one adds nothing.
  profiler.End(BattleUpdate, 1);
  EXPECT_EQ(UpdateStat().count, 1);
  EXPECT_GE(UpdateStat().curFrameTime, 200);
  EXPECT_LE(std::chrono::microseconds(UpdateStat().curFrameTime), around.Elapsed());
  EXPECT_EQ(profiler.GetWatch()->Elapsed().count(), 0);
  EXPECT_THROW(profiler.Start(Max), std::out_of_range);
}

TEST_F(ActiveProfiler, ReportsAFunctionUntilItHasDetails) {
  EXPECT_EQ(profiler.StartEx(BattleUpdate, 2, 7), 1);
  // StartEx alone creates no statistics; the function needs a plain Start first.
  EXPECT_TRUE(profiler.GetFunctionStat()->Empty());

  profiler.Start(BattleUpdate);
  // The negative sample is refused and leaves count, total and minimum untouched.
  for (const int sample : {1500, 2999, -1}) EXPECT_EQ(profiler.SetRecord(&UpdateStat(), sample), sample >= 0);
  EXPECT_EQ(UpdateStat().ToString(),
            "id:BattleUpdate,depth:0,count:2,totalTime:4499,minTime:1500,maxTime:2999");
  // 2999 microseconds are cut to 2 milliseconds. With no details yet, the function's own maximum
  // is returned whatever the last argument.
  EXPECT_EQ(profiler.GetFuncmaxTime(BattleUpdate, 7), 2);

  profiler.EndEx(BattleUpdate, profiler.StartEx(BattleUpdate, 3, 1), 1);
  FunctionStat& detail = *UpdateStat().details[1];
  EXPECT_EQ(detail.count, 1);
  EXPECT_EQ(detail.depth, 3);
  profiler.SetRecord(&detail, 60'000'000);
  EXPECT_EQ(profiler.GetFuncmaxTime(BattleUpdate, 0), 60'000);
  // Once a detail exists, the function's own maximum is no longer the fallback.
  EXPECT_EQ(profiler.GetFuncmaxTime(BattleUpdate, 7), 0);
}

TEST_F(ActiveProfiler, StartsAfreshAfterClear) {
  profiler.Start(BattleStart);
  profiler.Clear();
  EXPECT_EQ(profiler.Start(BattleStart), -1);
  profiler.Active();
  EXPECT_EQ(profiler.Start(BattleStart), 1);
}

}  // namespace
}  // namespace NkLibs
