/*
 * Checks that in an online build Active changes nothing: Start returns -1 and no statistics exist.
 */
#include <gtest/gtest.h>

#include "NkLibs/Debug/ProfilerWatchMgr.h"

namespace NkLibs {
namespace {

TEST(Profiler, StaysOffInAnOnlineBuild) {
  ProfilerWatchMgr& profiler = ProfilerWatchMgr::Instance();
  profiler.Active();
  EXPECT_EQ(profiler.Start(EnumProfileWatchFuncName::BattleUpdate), -1);
  EXPECT_FALSE(profiler.GetFunctionStat());
}

}  // namespace
}  // namespace NkLibs
