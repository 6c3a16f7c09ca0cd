/*
 * Drives the timer component in fixed frames of 10 ms and compares the order and time of its
 * callbacks. Note writes a name with the current time into runs, so "b30" means that b ran in the
 * frame ending at 30 ms. A timer due between two frames runs in the later one. Further tests cover
 * awaited waits with their cancellation tokens, and the id generator and sorted multimap in the
 * timer's folder.
 */
#include <limits>

#include "GameMain/Scripts/Runtime/Extension/Timer/SerialIds.h"
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"
#include "tests/support/GameTest.h"

namespace NkTest {
namespace {

using FrameworkExtensions::CancellationToken;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TimerTest : public GameTest {
 protected:
  TimerTest() {
    StartGame();
    ClearLog();
    // Fetched only after StartGame, which sets up the component.
    timers = NkGame::GameModule::Timer();
  }

  /// In frames of 10 ms.
  void Pass(int milliseconds) {
    // The clock moves before the step, so callbacks note the end of their frame. Other amounts
    // round up to whole frames: 25 would pass 30 ms.
    for (const int end = now + milliseconds; now < end;) {
      now += 10;
      Step(1, 10ms);
    }
  }

  /// A callback that notes its name and the time.
  NkBase::Action<> Note(const std::string& name) {
    // The name is copied, but the time is read when the callback runs.
    return [this, name] { runs.push_back(name + std::to_string(now)); };
  }

  NkHost::Handle<NkGame::TimerComponent> timers;
  int now = 0;
  std::vector<std::string> runs;
};

TEST_F(TimerTest, RunsByDueTimeAndThenByRegistration) {
  EXPECT_EQ(timers->AddOnceTimer(25, Note("a")), 0);
  timers->AddOnceTimer(21, Note("b"));
  timers->AddOnceTimer(25, Note("c"));
  timers->AddFrameTimer(Note("frame"));
  timers->AddOnceTimer(0, Note("zero"));
  timers->AddOnceTimer(-5, Note("past"));
  timers->CancelTimer(timers->AddOnceTimer(15, Note("cancelled")));
  // The largest delay, and the same again on top, must not overflow into a time in the past, which
  // would make the timer run at once.
  const int never = timers->AddOnceTimer(std::numeric_limits<std::int64_t>::max(), Note("never"));
  timers->ChangeTime(never, std::numeric_limits<std::int64_t>::max());
  // The timers for 21 and 25 both run in the frame at 30: b comes first as it was due earlier, a
  // before c as it was registered earlier. The negative delay is logged but still runs, ahead of
  // zero.
  Pass(100);
  EXPECT_THAT(runs, ElementsAre("past10", "zero10", "frame10", "b30", "a30", "c30"));
  EXPECT_THAT(LoggedErrors(), ElementsAre("new once time too small: -5"));
}

TEST_F(TimerTest, APeriodStartsWhenTheLastOneRan) {
  const int thrice = timers->AddRepeatedTimer(25, 3, Note("t"));
  int endless = -1;
  // A count of 0 repeats without end. This overload hands the id back through its first argument.
  timers->AddRepeatedTimer(endless, 50, 0, Note("e"));
  Pass(150);
  // The next period counts from the frame that ran the timer: 30 + 25 = 55 runs at 60, and 60 + 25
  // = 85 at 90.
  EXPECT_THAT(runs, ElementsAre("t30", "e50", "t60", "t90", "e100", "e150"));
  EXPECT_FALSE(timers->IsExistTimer(thrice));
  EXPECT_TRUE(timers->IsExistTimer(endless));
}

TEST_F(TimerTest, APausedTimerKeepsWhatIsLeft) {
  std::vector<std::int64_t> left;
  const int id = timers->AddOnceTimer(50, Note("a"), [&](std::int64_t time) { left.push_back(time); });
  Pass(20);
  timers->PauseTimer(id);
  Pass(500);
  EXPECT_TRUE(timers->IsExistTimer(id));
  timers->ResumeTimer(id);
  Pass(100);
  // 20 ms pass before the pause and 500 during it, and the 30 ms left bring it to 550. The update
  // callback is silent while paused and gets 0 in the frame in which the timer is due.
  EXPECT_THAT(runs, ElementsAre("a550"));
  EXPECT_THAT(left, ElementsAre(40, 30, 20, 10, 0));
}

TEST_F(TimerTest, ChangeTimeMovesOnePeriodOrAll) {
  timers->ChangeTime(timers->AddRepeatedTimer(100, 2, Note("one")), 50, false);
  timers->ChangeTime(timers->AddRepeatedTimer(100, 2, Note("all")), 60, true);
  timers->ChangeTime(timers->AddOnceTimer(100, Note("sooner")), -70);
  const int paused = timers->AddRepeatedTimer(100, 2, Note("paused"));
  timers->PauseTimer(paused);
  timers->ChangeTime(paused, 70, false);
  timers->ResumeTimer(paused);
  Pass(500);
  // With false only the current period grows: 100 + 50 = 150, then 100 more. With true each period
  // is 160. For the paused timer the change lasts in spite of false, giving 170 and 340.
  EXPECT_THAT(runs,
              ElementsAre("sooner30", "one150", "all160", "paused170", "one250", "all320", "paused340"));
}

TEST_F(TimerTest, AnUnknownIdIsLogged) {
  const int id = timers->AddOnceTimer(10, Note("a"));
  timers->ResumeTimer(id);
  timers->PauseTimer(id);
  // Cancels the timer while it is paused, so it does not run in the 20 ms below.
  timers->CancelTimer(id);
  timers->CancelTimer(id);
  timers->PauseTimer(7);
  timers->ChangeTime(8, 1);
  Pass(20);
  EXPECT_THAT(runs, IsEmpty());
  EXPECT_THAT(LoggedErrors(), ElementsAre("Timer不存在 ID:0", "删除了不存在的Timer ID:0", "Timer不存在 ID:7",
                                          "Timer不存在 ID:8"));
}

TEST_F(TimerTest, AnUpdateCallbackMayChangeAnyTimer) {
  const auto tick = [&](const std::string& name) { return [note = Note(name)](std::int64_t) { note(); }; };
  int own = 0, other = 0;
  // The ids are captured by reference because they are assigned only after this callback has been
  // registered. It runs first in the frame and removes two timers that are due in that same frame,
  // so neither their callbacks nor the update of other may follow.
  own = timers->AddOnceTimer(10, Note("own"), [&](std::int64_t) {
    timers->CancelTimer(own);
    timers->CancelTimer(other);
    // Added during the frame, so its first update comes in the next one. It has no callback of its
    // own.
    timers->AddOnceTimer(10, nullptr, tick("added"));
  });
  other = timers->AddOnceTimer(10, Note("other"), tick("other"));
  timers->AddOnceTimer(10, Note("due"), tick("last"));
  Pass(50);
  EXPECT_THAT(runs, ElementsAre("last10", "due10", "added20"));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(TimerTest, ATimerRetimedInTheStepItWasDueRunsAtItsNewTimeOnly) {
  int retimed = 0, resumed = 0;
  // Registered first, so it runs before the other two, which are due in the same frame.
  timers->AddOnceTimer(100, [&] {
    timers->ChangeTime(retimed, 30);
    timers->PauseTimer(resumed);
    timers->ResumeTimer(resumed);
  });
  retimed = timers->AddRepeatedTimer(100, 0, Note("a"));
  resumed = timers->AddRepeatedTimer(100, 0, Note("b"));
  Pass(250);
  // The retimed one runs at 100 + 30, and the resumed one has nothing left and runs in the next
  // frame. Their later periods count from there.
  EXPECT_THAT(runs, ElementsAre("b110", "a130", "b210", "a230"));
}

TEST_F(TimerTest, TimersDueWithOneThatRaisesRunInTheNextStep) {
  timers->AddOnceTimer(10, [] { throw std::runtime_error("boom"); });
  timers->AddOnceTimer(10, Note("a"));
  Pass(50);
  // The exception ends the step, so a is late by one frame but not lost, and the raising timer
  // does not run again.
  EXPECT_THAT(runs, ElementsAre("a20"));
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TimerTest, AnUpdateCallbackThatKeepsRaisingHoldsNoTimerUp) {
  timers->AddOnceTimer(20, Note("own"), [](std::int64_t) { throw std::runtime_error("boom"); });
  timers->AddOnceTimer(10, Note("other"));
  Pass(50);
  EXPECT_THAT(runs, ElementsAre("other10", "own20"));
  // One error for each of the two frames in which the update callback was called. The timer still
  // ran when it was due.
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
}

TEST_F(TimerTest, AWaitIsTrueWhenItRunsOutAndFalseWhenCancelled) {
  // A wait of zero is over at once, without a step.
  EXPECT_TRUE(timers->OnceTimerAsync(0).Result());
  const CancellationToken token;
  const auto frame = timers->FrameAsync(token);
  const auto wait = timers->OnceTimerAsync(100, token);
  token.CancelAfter(50);
  Pass(40);
  EXPECT_TRUE(frame.Result());
  EXPECT_FALSE(wait.IsDone());
  Pass(10);
  EXPECT_FALSE(wait.Result());
  EXPECT_FALSE(timers->IsExistTimer(1));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(TimerTest, ATokenFiresOnceAndOnlyWithCallbacks) {
  const CancellationToken token;
  token.Cancel();
  // Neither this call nor the one above uses the token up, as it has no callbacks yet. No
  // cancellation is scheduled either, so the callbacks run at 30, with the explicit Cancel.
  token.CancelAfter(10);
  const auto twice = Note("twice"), removed = Note("removed");
  token.Add(twice);
  // Adding the same action again has no effect: it runs once.
  token.Add(twice);
  token.Add(removed);
  token.Remove(removed);
  token.Add([] { throw std::runtime_error("boom"); });
  token.Add(Note("after"));
  Pass(30);
  token.Cancel();
  // Too late: the token has fired, so the second Cancel runs nothing.
  token.Add(Note("late"));
  token.Cancel();
  EXPECT_THAT(runs, ElementsAre("twice30", "after30"));
  EXPECT_THAT(LoggedErrors(), ElementsAre("std::runtime_error: boom"));
}

TEST_F(TimerTest, ACancelCallbackThatThrowsKeepsNoWaitFromEnding) {
  const CancellationToken token;
  // Added first, so it throws before the callbacks of the two waits have had their turn.
  token.Add([] { throw std::runtime_error("boom"); });
  const auto endless = timers->OnceTimerAsync(std::numeric_limits<std::int64_t>::max(), token);
  const auto finite = timers->OnceTimerAsync(500, token);
  token.CancelAfter(20);
  // Goes far beyond the 500 ms of the finite wait, which is still false because the token ended it
  // at 20.
  Pass(2000);
  EXPECT_FALSE(endless.Result());
  EXPECT_FALSE(finite.Result());
  EXPECT_FALSE(timers->IsExistTimer(0));
  EXPECT_FALSE(timers->IsExistTimer(1));
  EXPECT_THAT(LoggedErrors(), ElementsAre("std::runtime_error: boom"));
}

TEST(SerialIds, GoOnFromTheLargestIntToTheLeastPastTheTakenOnes) {
  constexpr int MAX = std::numeric_limits<int>::max(), LEAST = std::numeric_limits<int>::min();
  FrameworkExtensions::Timer::SerialIds ids(MAX - 1);
  std::vector<int> handedOut(4);
  for (int& id : handedOut) id = ids.Next();
  // After the largest int the ids go on from the least one.
  EXPECT_THAT(handedOut, ElementsAre(MAX - 1, MAX, LEAST, LEAST + 1));

  const auto taken = [](int id) { return id == LEAST + 2 || id == LEAST + 3 || id == LEAST + 5; };
  for (int& id : handedOut) id = ids.Next(taken);
  // LEAST + 2 and + 3 are taken, so the first id is + 4. Then + 5 is skipped and + 6 to + 8
  // follow.
  EXPECT_THAT(handedOut, ElementsAre(LEAST + 4, LEAST + 6, LEAST + 7, LEAST + 8));
}

TEST(MultiMap, KeepsListsUnderSortedKeysAndDropsEmptyOnes) {
  FrameworkExtensions::Timer::MultiMap<int, char> map;
  for (const char value : {'a', 'b', 'a'}) map.Add(2, value);
  map.Add(1, 'z');
  EXPECT_EQ(map.begin()->first, 1);
  EXPECT_TRUE(map.Remove(2, 'a'));
  EXPECT_FALSE(map.Remove(2, 'z'));
  // Only the first 'a' was removed, and the rest kept their order.
  EXPECT_THAT(map.GetAll(2), ElementsAre('b', 'a'));
  EXPECT_EQ(map.GetOne(2), 'b');
  EXPECT_TRUE(map.Remove(1, 'z'));
  EXPECT_FALSE(map.Contains(1, 'z'));
  // A missing key gives a default value instead of an error.
  EXPECT_EQ(map.GetOne(1), '\0');
  // Counts keys, not values: two values are left under key 2, and key 1 went with its last one.
  EXPECT_EQ(map.Count(), 1u);
}

}  // namespace
}  // namespace NkTest
