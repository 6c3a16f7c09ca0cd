/*
 * Records which calls each of the two frame buses runs, as a string of letters, and compares it
 * tick by tick. An Emit stores its arguments in a pooled record, and a later Update or FixUpdate
 * hands them to the listener, with ids served from the smallest up. The queued bus takes several
 * listeners for an id and logs a mismatched emit, while the delayed bus takes one listener and
 * throws. Many tests emit, clear or remove from inside a listener, because changes made during a
 * tick are the hard part of the contract.
 */
#include <any>

#include <gmock/gmock.h>

#include "NkLibs/Define/EnumFrameEventId.h"
#include "NkLibs/FrameDelayEvent.h"
#include "NkLibs/FrameEvent.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordingGameLog.h"

namespace NkLibs {
namespace {

using NkBase::Action;
using testing::ElementsAre;

// Their numeric order is the order in which a tick serves them; the negative value shows that the
// comparison is signed.
constexpr EnumFrameEventId LOW{-2}, MIDDLE{1}, HIGH{5};

// Has a virtual destructor so that a reference reveals its runtime type: the buses tell a Player
// behind an Entity reference from a plain Entity.
struct Entity {
  virtual ~Entity() = default;
  char letter = 'e';
};
struct Player final : Entity {};

template <class Bus>
class FrameBusTest : public testing::Test {
 protected:
  // The body runs after the members are built, so `pools` is already set. A new dictionary for
  // each test keeps records of other tests out of the counts.
  FrameBusTest() { NkAllocator::Init(pools); }

  /// Lets the id's listener append its argument to `calls`, and then do something more.
  void Listen(EnumFrameEventId id, Action<char> then = {}) {
    // `then` goes first, so a letter whose `then` throws is never appended. The error tests read
    // this from `calls`.
    bus.AddListener(id, [this, then](const char& letter) {
      if (then) then(letter);
      calls += letter;
    });
  }

  // Clears before the tick, not after it. When the tick throws, nothing is returned, but `calls`
  // still holds what ran until then and can be checked.
  template <class Tick>
  std::string CallsOf(Tick tick) {
    calls.clear();
    tick();
    return calls;
  }

  // Counts the idle objects in the pool of T. Records still waiting in a bus are not among them.
  template <class T>
  int Pooled() {
    return dynamic_cast<BasePool<T>&>(*(*pools)[typeid(T)]).CacheCnt();
  }

  // Members are destroyed from the last to the first, so the bus goes before the log and the pools
  // it works with.
  std::shared_ptr<PoolDictionary> pools = std::make_shared<PoolDictionary>();
  NkTest::RecordingGameLog log;
  Bus bus;
  std::string calls;
};

class QueuedEvents : public FrameBusTest<FrameEvent<EnumFrameEventId>> {
 protected:
  std::string Tick() {
    return CallsOf([&] { bus.Update(0); });
  }
};

// The emits come from high to low, the calls from low to high. While 'm' runs, a '+' goes to each
// id: HIGH is still to come and gets it in this tick, after 'h', giving "lmh+". LOW and MIDDLE
// have had their turn and give "++" in the next.
TEST_F(QueuedEvents, RunInOrderOfIdsAndReachOnlyLargerIdsInTheSameTick) {
  Listen(HIGH);
  Listen(LOW);
  Listen(MIDDLE, [&](char letter) {
    // Without this check the '+' sent to MIDDLE would emit three more in each following tick.
    if (letter != 'm') return;
    for (const auto id : {LOW, MIDDLE, HIGH}) bus.Emit(id, '+');
  });
  bus.Emit(HIGH, 'h');
  bus.Emit(MIDDLE, 'm');
  bus.Emit(LOW, 'l');
  EXPECT_EQ(Tick(), "lmh+");
  EXPECT_EQ(Tick(), "++");
}

// The set of listeners is fixed at the emit, not at the tick. The '-' has no listener and vanishes
// without a log line, 'a' reaches one although a second is added before the tick, and 'b' reaches
// both: "abb".
TEST_F(QueuedEvents, CallTheListenersOfTheMomentOfTheEmit) {
  bus.Emit(LOW, '-');
  Listen(LOW);
  bus.Emit(LOW, 'a');
  Listen(LOW);
  bus.Emit(LOW, 'b');
  EXPECT_EQ(Tick(), "abb");
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(QueuedEvents, AreRemovedAtTheNextUpdate) {
  // With these limits a FixUpdate runs one queued call of the id and leaves the rest waiting, as
  // the "a" below shows.
  bus.InitEvent(LOW, FrameHandler::Create(1, 1, 1, false));
  EXPECT_THROW(bus.InitEvent(LOW, std::make_shared<FrameHandler>()), NkBase::DuplicateKeyError);
  Listen(LOW);
  // Takes effect at the next Update, not here. Both emits are still queued and the FixUpdate still
  // runs 'a'; then the Update drops the id before 'b' can run. Both records return to the pool all
  // the same, hence 2.
  bus.RemoveListener(LOW);
  bus.Emit(LOW, 'a');
  bus.Emit(LOW, 'b');
  EXPECT_EQ(CallsOf([&] { bus.FixUpdate(); }), "a");
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Pooled<FrameData<char>>(), 2);
  EXPECT_EQ(Pooled<FrameHandler>(), 0);
  bus.Emit(LOW, 'c');
  EXPECT_EQ(Tick(), "");
}

// Dropping calls and dropping listeners are separate steps. Each '-' is cleared before the tick,
// one by ClearAllItem and one by ClearEventList, and 'h' is still heard because its listener
// stayed.
TEST_F(QueuedEvents, ClearKeepsTheListenersAndReleaseForgetsThem) {
  Listen(LOW);
  Listen(HIGH);
  bus.Emit(HIGH, '-');
  bus.ClearAllItem();
  bus.Emit(LOW, '-');
  bus.Emit(HIGH, 'h');
  bus.ClearEventList(LOW);
  EXPECT_EQ(Tick(), "h");

  // This removal is still pending when Release runs. Release has to forget it too, or the next
  // Update would drop the LOW that is registered anew below and 'l' would be lost.
  bus.RemoveListener(LOW);
  bus.Release();
  // Release hands back the handlers of LOW and HIGH, also the one that was waiting for its
  // removal.
  EXPECT_EQ(Pooled<FrameHandler>(), 2);
  Listen(LOW);
  bus.Emit(LOW, 'l');
  bus.Emit(HIGH, '-');
  EXPECT_EQ(Tick(), "l");
}

TEST_F(QueuedEvents, KeepWhatAnArgumentsDestructorEmits) {
  using Token = std::shared_ptr<void>;
  bus.AddListener(LOW, [&](char before, const Token&, char after) { calls += {before, after}; });
  const auto emit = [&] {
    // A shared_ptr runs its deleter even for a null pointer, once the last owner lets go. That
    // owner is the record, so the inner emit happens while the bus is resetting its own record.
    bus.Emit(LOW, 'a', Token(nullptr, [&](void*) { bus.Emit(LOW, 'c', Token(), 'd'); }), 'b');
  };
  emit();
  // 'c' and 'd' are emitted to the id being served, so they wait for the next tick.
  EXPECT_EQ(Tick(), "ab");
  EXPECT_EQ(Tick(), "cd");
  // Now the clear destroys the argument. What the destructor emits during the clear arrives after
  // the calls being dropped and must survive it.
  emit();
  bus.ClearEventList(LOW);
  EXPECT_EQ(Tick(), "cd");
  EXPECT_EQ(Tick(), "");
}

// A listener with another signature is logged and also throws, while a mismatched emit is logged
// and skipped, so the caller carries on.
TEST_F(QueuedEvents, ReportAnotherSignature) {
  Listen(HIGH);
  EXPECT_THROW(bus.AddListener(HIGH, [] {}), NkBase::InvalidCastError);
  bus.Emit(HIGH, 1);
  bus.AddListener(MIDDLE, [&](const Entity& entity) { calls += entity.letter; });
  // Has the right static type but a Player behind it, so it is reported. The plain Entity after it
  // runs, which gives a single 'e'.
  bus.Emit(MIDDLE, static_cast<const Entity&>(Player()));
  bus.Emit(MIDDLE, Entity());
  EXPECT_THAT(log.lines, ElementsAre("ListenerException: AddListener Listener error!event id:5,current "
                                     "Type:Action`1,addListener Type Action",
                                     "EmitException: Emit frameEvent message id:\"5\" but listeners have a "
                                     "different signature than the Emiter.",
                                     testing::HasSubstr("message id:\"1\"")));
  EXPECT_EQ(Tick(), "e");
}

// Each id gets 'a', '!' and 'b', and the '!' throws. The other calls still run, giving "ab" for
// LOW and "ab" for HIGH; then the error of LOW, which came first, is raised and that of HIGH is
// lost. The empty tick after it shows that a call that threw is not tried again.
TEST_F(QueuedEvents, RunEveryOtherCallOfATickAndThenRaiseTheFirstError) {
  // Leaves room for FixUpdate to run three calls of an id in one go, so both kinds of tick can be
  // held to the same result.
  bus.InitEvent(LOW, FrameHandler::Create(10, 50, 2, false));
  bus.InitEvent(HIGH, FrameHandler::Create(10, 50, 2, false));
  Listen(LOW, [](char letter) {
    if (letter == '!') throw std::out_of_range("low");
  });
  Listen(HIGH, [](char letter) {
    if (letter == '!') throw std::runtime_error("high");
  });
  for (const auto& tick : {Action<>([&] { bus.FixUpdate(); }), Action<>([&] { bus.Update(0); })}) {
    for (const char letter : {'a', '!', 'b'}) {
      bus.Emit(LOW, letter);
      bus.Emit(HIGH, letter);
    }
    calls.clear();
    EXPECT_THROW(tick(), std::out_of_range);
    EXPECT_EQ(calls, "abab");
    EXPECT_EQ(Tick(), "");
  }
  // Each round uses 6 records, of which 2 throw. The first round returns 4; the second takes those
  // 4 and 2 new ones and again returns 4.
  EXPECT_EQ(Pooled<FrameData<char>>(), 4) << "the records that threw are dropped";
}

// Adding an id during a tick, and releasing the bus during one, both end the tick with an error.
// After the first, 'h' is still queued and runs in the next tick, and 'a' does not run again.
// After the release nothing is left.
TEST_F(QueuedEvents, StopATickWhoseIdsChangeAndStayUsable) {
  Listen(LOW, [&](char letter) { letter == 'a' ? Listen(MIDDLE) : bus.Release(); });
  Listen(HIGH);
  bus.Emit(LOW, 'a');
  bus.Emit(HIGH, 'h');
  EXPECT_THROW(Tick(), NkBase::CollectionModifiedError);
  EXPECT_EQ(Tick(), "h");
  bus.Emit(LOW, 'r');
  EXPECT_THROW(Tick(), NkBase::CollectionModifiedError);
  EXPECT_EQ(Tick(), "");
}

class DelayedEvents : public FrameBusTest<FrameDelayEvent<EnumFrameEventId>> {
 protected:
  // A delay of zero without repetition: the call runs once, at the next FixUpdate, or in the
  // current one when a listener emits it to a larger id.
  static constexpr DelayInfo NEXT_TICK = {};

  std::string Tick() {
    return CallsOf([&] { bus.FixUpdate(); });
  }
};

// A delay of 2 skips two ticks, so the call runs on tick 3. With the repeat flag it comes back
// every 3 ticks while within the third number: 3, 6, 9, and not 12, as that is past 10. Without
// the flag the third number has no effect. A negative delay runs on successive ticks from the
// first: -2 with 0 gives 1 and 2, and -1 with 2 gives 1, 2 and 3.
TEST_F(DelayedEvents, RunOnTheTicksTheirDelayNames) {
  const std::pair<DelayInfo, std::vector<int>> cases[] = {
      {{0, false, 0}, {1}},      {{2, false, 10}, {3}},    {{2, true, 10}, {3, 6, 9}},
      {{0, true, 3}, {1, 2, 3}}, {{-2, false, 0}, {1, 2}}, {{-1, true, 2}, {1, 2, 3}}};
  Listen(LOW);
  for (const auto& [info, expected] : cases) {
    bus.Emit(LOW, info, 'x');
    std::vector<int> ticks;
    for (int tick = 1; tick <= expected.back(); ++tick) {
      // The id must report an event up to its last run and none right after it, so a finished call
      // is removed in the tick that ran it.
      EXPECT_TRUE(bus.HasEvent(LOW));
      if (Tick() == "x") ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, expected);
    EXPECT_FALSE(bus.HasEvent(LOW));
  }
  // Each case ends before the next one starts, so a single record serves all six.
  EXPECT_EQ(Pooled<DelayFrameData<char>>(), 1);
}

TEST_F(DelayedEvents, StepInOrderOfIdsAndReachOnlyLargerIdsInTheSameTick) {
  Listen(HIGH);
  Listen(MIDDLE, [&](char letter) {
    if (letter != 'm') return;
    for (const auto id : {LOW, MIDDLE, HIGH}) bus.Emit(id, NEXT_TICK, '+');
  });
  Listen(LOW);
  // A delay of 1 puts 'L' on the second tick. There it comes before the '+' that LOW received
  // during the first one, hence "L++".
  bus.Emit(LOW, DelayInfo::Create(1, false, 0), 'L');
  bus.Emit(MIDDLE, NEXT_TICK, 'm');
  bus.Emit(LOW, NEXT_TICK, 'l');
  EXPECT_EQ(Tick(), "lm+");
  EXPECT_EQ(Tick(), "L++");
}

// Misuse is thrown at the caller here, and the log stays empty. A refused Emit must leave nothing
// behind, which the HasEvent checks confirm.
TEST_F(DelayedEvents, ThrowOnMisuseAndLogNothing) {
  Listen(LOW);
  EXPECT_THROW(Listen(LOW), NkBase::DuplicateKeyError);
  EXPECT_THROW(bus.InitEvent(LOW, {}, std::make_shared<FrameDelayHandler>()), NkBase::DuplicateKeyError);
  EXPECT_THROW(bus.Emit(LOW, NEXT_TICK, 'a', 'b'), NkBase::InvalidCastError);
  EXPECT_FALSE(bus.HasEvent(LOW));
  bus.AddListener(MIDDLE, [](const Entity&) {});
  EXPECT_THROW(bus.Emit(MIDDLE, NEXT_TICK, static_cast<const Entity&>(Player())), NkBase::InvalidCastError);
  EXPECT_FALSE(bus.HasEvent(MIDDLE));
  bus.Emit(MIDDLE, NEXT_TICK, Entity());
  EXPECT_TRUE(bus.HasEvent(MIDDLE));

  // An empty action is accepted, and so is an emit that lacks the argument. The error appears when
  // the tick tries to call it.
  bus.AddListener(HIGH, Action<int>());
  bus.Emit(HIGH, NEXT_TICK);
  EXPECT_THROW(Tick(), NkBase::NullReferenceError);
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(DelayedEvents, KeepWhatAListenerEmitsAfterClearingItsOwnId) {
  Listen(LOW, [&](char letter) {
    if (letter != 'b') return;
    // Drops the list that the tick is walking, including the record of the call in progress. The
    // two emits after it go to the emptied list and must wait for the next tick, neither lost nor
    // run at once.
    bus.ClearEventList(LOW);
    bus.Emit(LOW, NEXT_TICK, 'c');
    bus.Emit(LOW, NEXT_TICK, 'd');
  });
  bus.Emit(LOW, NEXT_TICK, 'a');
  bus.Emit(LOW, NEXT_TICK, 'b');
  EXPECT_EQ(Tick(), "ab");
  EXPECT_EQ(Tick(), "cd");
  EXPECT_EQ(Pooled<DelayFrameData<char>>(), 2);
}

TEST_F(DelayedEvents, PassUserDataAsItWasEmitted) {
  // The cast throws if the any arrives wrapped in a second any, so this checks that it is passed
  // on unchanged.
  bus.AddListener(LOW, [&](const std::any& data) { calls += std::any_cast<char>(data); });
  bus.Emit(LOW, NEXT_TICK, std::any('a'));
  EXPECT_EQ(Tick(), "a");
}

TEST_F(DelayedEvents, CountACallThatThrowsAsRunAndRunTheOthersFirst) {
  Listen(LOW, [](char letter) {
    if (letter == '!') throw std::runtime_error("low");
  });
  Listen(HIGH, [](char letter) {
    if (letter == '!') throw std::out_of_range("high");
  });
  for (const char letter : {'a', '!', 'b'}) bus.Emit(LOW, NEXT_TICK, letter);
  bus.Emit(HIGH, NEXT_TICK, '!');
  bus.Emit(HIGH, NEXT_TICK, 'h');
  // LOW runs 'a' and 'b' around its error and HIGH still runs 'h' after its own; the error raised
  // is that of the smaller id. The next tick is empty, so the calls that threw count as done.
  EXPECT_THROW(Tick(), std::runtime_error);
  EXPECT_EQ(calls, "abh");
  EXPECT_EQ(Tick(), "");

  // Repeats on ticks 2 and 4 and ends there, since 6 is past 5. The loops below make four ticks,
  // so every second one throws, and the calls emitted beside it run each time.
  bus.Emit(LOW, {1, true, 5}, '!');
  for (int run = 0; run < 2; ++run) {
    for (const bool throws : {false, true}) {
      bus.Emit(LOW, NEXT_TICK, 'l');
      bus.Emit(HIGH, NEXT_TICK, 'h');
      if (throws) {
        EXPECT_THROW(Tick(), std::runtime_error);
      } else {
        EXPECT_NO_THROW(Tick());
      }
      EXPECT_EQ(calls, "lh");
    }
  }
  EXPECT_FALSE(bus.HasEvent(LOW));
}

// Removal works at once on this bus, unlike the queued one, so a listener that removes its own id
// pulls the list from under the tick.
TEST_F(DelayedEvents, StopATickWhoseIdIsRemovedAndStayUsable) {
  const auto removeItself = [&](char) { bus.RemoveListener(LOW); };
  Listen(HIGH);
  bus.Emit(HIGH, NEXT_TICK, 'h');

  Listen(LOW, removeItself);
  bus.Emit(LOW, NEXT_TICK, 'a');
  EXPECT_THROW(Tick(), NkBase::CollectionModifiedError);

  Listen(LOW, removeItself);
  bus.Emit(LOW, NEXT_TICK, 'a');
  bus.Emit(LOW, NEXT_TICK, '-');
  // A second record is still to be visited when the list goes, so the error is another one than
  // with a single record.
  EXPECT_THROW(Tick(), std::out_of_range);
  EXPECT_EQ(Tick(), "h");
  // One record for 'h', which waited through both failed ticks, and two for LOW, as the first 'a'
  // gives its record to the second.
  EXPECT_EQ(Pooled<DelayFrameData<char>>(), 3);
}

// Adds the record straight to the handler, without Emit. Added twice, it still runs once a tick:
// "x", not "xx". The interval set inside the callback counts from that run on, so one tick is
// skipped before the next 'x'.
TEST_F(DelayedEvents, KeepOneEntryForARecordAndFollowItsInterval) {
  const auto handler = std::make_shared<FrameDelayHandler>();
  bus.InitEvent(LOW, {}, handler);
  const auto record = std::make_shared<DelayFrameData<>>();
  record->Init({0, true, 100});
  record->callback.Add([&] {
    calls += 'x';
    record->SetInterval(1);
  });
  handler->AddItem(record);
  handler->AddItem(record);
  for (const char* expected : {"x", "", "x"}) EXPECT_EQ(Tick(), expected);
}

TEST(FrameData, PassesItsFieldsInOrderAndResetsThem) {
  FrameData<char, char, char, char, char, char, char, std::string> record;
  std::string heard;
  record.callback.Add([&](const auto&... args) { ((heard += args), ...); });
  std::tie(record.arg1, record.arg2, record.arg3, record.arg4, record.arg5, record.arg6, record.arg7,
           record.arg8) = std::tuple('1', '2', '3', '4', '5', '6', '7', "8");
  record.Callback();
  EXPECT_EQ(heard, "12345678");

  // A recycled record must not keep its old text or its old listener, so the reset empties both
  // and a call afterwards throws.
  record.OnPoolRecover();
  EXPECT_EQ(record.arg8, "");
  EXPECT_THROW(record.Callback(), NkBase::NullReferenceError);
}

// Building a std::string from a null pointer is undefined, so the buses have to turn the null into
// empty text before the listener sees it. Both char* and const char* are tried.
TEST(FrameBuses, TakeANullCStringAsEmptyText) {
  NkAllocator::Init(std::make_shared<PoolDictionary>());
  FrameEvent<EnumFrameEventId> queued;
  FrameDelayEvent<EnumFrameEventId> delayed;
  std::string heard;
  const auto hear = [&](const std::string& text) { heard += "(" + text + ")"; };
  queued.AddListener(LOW, hear);
  delayed.AddListener(LOW, hear);
  char a[] = "a";
  for (char* text : {a, static_cast<char*>(nullptr)}) {
    queued.Emit(LOW, text);
    delayed.Emit(LOW, {}, static_cast<const char*>(text));
  }
  queued.Update(0);
  delayed.FixUpdate();
  EXPECT_EQ(heard, "(a)()(a)()");
}

TEST(FrameBuses, AllocateNothingOnceWarmAndLetGoOfArguments) {
  NkAllocator::Init(std::make_shared<PoolDictionary>());
  FrameEvent<EnumFrameEventId> queued;
  FrameDelayEvent<EnumFrameEventId> delayed;
  const auto runs = std::make_shared<int>();
  const auto count = [](const std::shared_ptr<int>& counter) { ++*counter; };
  queued.AddListener(LOW, count);
  delayed.AddListener(LOW, count);
  const auto tick = [&] {
    for (int i = 0; i < 20; ++i) {
      queued.Emit(LOW, runs);
      delayed.Emit(LOW, {}, runs);
    }
    queued.FixUpdate();
    queued.Update(0);
    delayed.FixUpdate();
    delayed.ClearAllItem();
  };
  // Fills the pools and lets the containers grow, so the counter below starts from a warm state.
  tick();

  const NkTest::AllocationCounter allocations;
  for (int i = 0; i < 99; ++i) tick();
  EXPECT_EQ(allocations.Count(), 0u);
  // 100 ticks, the warming one included, with 20 calls on each of 2 buses.
  EXPECT_EQ(*runs, 4000);
  // Recycled records may not hold on to the argument; `runs` is its last owner.
  EXPECT_EQ(runs.use_count(), 1);
}

}  // namespace
}  // namespace NkLibs
