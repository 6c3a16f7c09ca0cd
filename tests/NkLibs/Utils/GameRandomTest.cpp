/*
 * Checks the static random generator: its sequence, its bounded forms and its log. Seed() returns
 * the internal state plus the initial seed, and SetInitalseed sets both, so 7 reads back as 14.
 * The state is shared by the whole process, so the first draw matches only if nothing has seeded
 * or drawn before.
 */
#include <limits>

#include <gmock/gmock.h>

#include "NkLibs/Debug/DebugConst.h"
#include "NkLibs/Utils/GameRandom.h"
#include "tests/support/RecordingGameLog.h"

namespace NkLibs {
namespace {

TEST(GameRandom, StartsUnseededAndAddsTheInitialSeedToItsState) {
  EXPECT_EQ(GameRandom::Random(), 776517U);
  GameRandom::SetInitalseed(1);
  EXPECT_EQ(GameRandom::Seed(), 2U);
  for (const unsigned draw : {952168001, 1326700427, 200125726}) EXPECT_EQ(GameRandom::Random(), draw);
  EXPECT_EQ(GameRandom::Seed(), 1696499967U);
}

TEST(GameRandom, EveryFormDerivesFromOneDraw) {
  using Limits = std::numeric_limits<int>;
  const auto seeded = [](auto draw) {
    GameRandom::SetInitalseed(12345);  // which draws 2071271431 first
    return draw();
  };
  EXPECT_EQ(seeded([] { return GameRandom::Random(100); }), 31U);
  // 2071271431 % 100 is 31, and -50 + 31 is -19; the upper bound is left out. The full int range
  // below is 4294967295 wide, more than an int can hold.
  EXPECT_EQ(seeded([] { return GameRandom::Random(-50, 50); }), -19);
  EXPECT_EQ(seeded([] { return GameRandom::Random(Limits::min(), Limits::max()); }),
            Limits::min() + 2071271431);
  EXPECT_EQ(seeded([] { return GameRandom::Random(std::vector{5, 6, 7, 8}); }), 8);
  EXPECT_TRUE(seeded(GameRandom::RandomBool));
}

TEST(GameRandom, DoesNotDrawWithoutAChoice) {
  GameRandom::SetInitalseed(7);
  EXPECT_EQ(GameRandom::Random(0), 0U);
  EXPECT_EQ(GameRandom::Random(5, 5), 5);
  EXPECT_EQ(GameRandom::Random(7, 3), 3);
  EXPECT_EQ(GameRandom::Random(std::vector{9}), 9);
  EXPECT_EQ(GameRandom::Random(std::vector<std::string>()), "");
  // Still 7 + 7, so none of the five calls moved the state.
  EXPECT_EQ(GameRandom::Seed(), 14U);
}

TEST(GameRandom, LogsEveryChangeOfStateWhenAskedTo) {
  NkTest::RecordingGameLog log;
  GameRandom::SetInitalseed(2);
  DebugConst::Log::EnableSyncFrame = true;
  GameRandom::SetSeed(3);
  GameRandom::SetInitalseed(7);
  GameRandom::Random();
  // Set Seed lines show the old Seed() and then the new bare state. State 3 reads as 5 under
  // initial seed 2 and as 10 under 7.
  EXPECT_THAT(log.lines, testing::ElementsAre("Warning: 帧同步数据:GameRandom:Set Seed,0,4=>3",
                                              "Warning: 帧同步数据:GameRandom:SetInitalseed=>5",
                                              "Warning: 帧同步数据:GameRandom:Set Seed,0,10=>7",
                                              "Warning: 帧同步数据:GameRandom:Set Seed,1,14=>" +
                                                  std::to_string(GameRandom::Seed() - 7)));
}

}  // namespace
}  // namespace NkLibs
