/*
 * Checks an event bus that keeps an ordered list of listeners for each id and calls them when that
 * id is emitted. The first listener fixes the signature for its id; mismatches are logged, and
 * adding one also throws. The tests append letters to one string, so its content shows who was
 * called and in what order. The last test covers the variant that uses message types as ids.
 */
#include <gmock/gmock.h>

#include "NkLibs/Core.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordingGameLog.h"

namespace NkLibs {
namespace {

using NkBase::Action;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto ID = ENkEventId::LocalItemDrop;

class EventBus : public testing::Test {
 protected:
  Action<> Mark(char letter) {
    return [this, letter] { calls += letter; };
  }

  // Clears the record first, so the result covers this emit alone.
  std::string CallsOfAnEmit() {
    calls.clear();
    bus.Emit(ID);
    return calls;
  }

  NkTest::RecordingGameLog log;
  BaseEventMgr<ENkEventId> bus;
  std::string calls;
};

TEST_F(EventBus, CallsInOrderAndRemovesTheLastOccurrence) {
  const Action<> a = Mark('a'), b = Mark('b');
  for (const auto& listener : {a, b, a}) bus.AddListener(ID, listener);
  EXPECT_EQ(CallsOfAnEmit(), "aba");
  bus.RemoveListener(ID, a);
  // Removing a listener with another signature is ignored without a log line.
  bus.RemoveListener(ID, [](int) {});
  EXPECT_EQ(CallsOfAnEmit(), "ab");
  bus.RemoveListener(ID, a);
  bus.RemoveListener(ID, b);
  // With its last listener gone the id has no signature left, so any arguments are accepted
  // silently.
  bus.Emit(ID, "any signature");
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

void Append(std::string* to, const std::string& text) { *to += text; }

TEST_F(EventBus, TakesEveryKindOfCallableAndComparesSignaturesAfterDecay) {
  struct Target {
    void Twice(std::string* to, std::string text) const { *to += text + text; }
  } target;
  // Added as a function and removed below through a pointer; both must compare equal.
  Core::Event().AddListener(ID, Append);
  // The listeners take the text by reference and by value, yet count as one signature. The first
  // emit therefore gives "a" from Append and "aa" from Twice.
  Core::Event().AddListener(ID, NkBase::Delegate(&target, &Target::Twice));
  Core::Event().Emit(ID, &calls, "a");
  Core::Event().RemoveListener(ID, &Append);
  Core::Event().Emit(ID, &calls, std::string("b"));
  char text[] = "d";
  Core::Event().Emit(ID, &calls, static_cast<char*>(text));
  // A null pointer reaches the listener as empty text and adds nothing.
  Core::Event().Emit(ID, &calls, static_cast<char*>(nullptr));
  // Core::Event() is shared, so a listener left behind would outlive its target.
  Core::Event().RemoveListener(ID, NkBase::Delegate(&target, &Target::Twice));
  Core::Event().Emit(ID, &calls, "c");
  EXPECT_EQ(calls, "aaabbdd");
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(EventBus, ReportsAnotherSignatureAndKeepsItsListeners) {
  bus.AddListener(ID, Mark('a'));
  EXPECT_THROW(bus.AddListener(ID, [](int, int) {}), NkBase::InvalidCastError);
  // Unlike AddListener, a mismatched Emit only logs and returns.
  bus.Emit(ID, 1);
  // Registers an empty Action, so the emit has nothing to call and reports it. The id has no name
  // and is printed as a number.
  bus.AddListener(ENkEventId{99}, Action<>());
  bus.Emit(ENkEventId{99});
  EXPECT_THAT(
      log.lines,
      ElementsAre("ListenerException: AddListener Listener error!event id:LocalItemDrop,current "
                  "Type:Action,addListener Type Action`2",
                  "EmitException: Emit message \"LocalItemDrop\" but listeners have a different signature "
                  "than the Emiter.",
                  HasSubstr("Emit message \"99\"")));
  EXPECT_EQ(CallsOfAnEmit(), "a");
}

TEST_F(EventBus, AppliesChangesFromTheNextEmit) {
  const Action<> b = Mark('b');
  // Adds 300 ids from inside a listener, so that the bus has to cope with its storage growing
  // during an emit.
  const auto addManyIds = [&] {
    for (int id = 100; id < 400; ++id) bus.AddListener(ENkEventId{id}, b);
  };
  const std::pair<Action<>, std::string> cases[] = {{[&] { bus.RemoveListener(ID, b); }, ""},
                                                    {[&] { bus.AddListener(ID, Mark('c')); }, "bc"},
                                                    {[&] { bus.Clear(); }, ""},
                                                    {addManyIds, "b"}};
  // The change runs first, yet b is still called in the same emit, even when the change removed
  // it. The second emit shows the effect; c, added again during that emit, still counts once.
  for (const auto& [change, nextCalls] : cases) {
    bus.Clear();
    bus.AddListener(ID, change);
    bus.AddListener(ID, b);
    EXPECT_EQ(CallsOfAnEmit(), "b");
    EXPECT_EQ(CallsOfAnEmit(), nextCalls);
  }
}

TEST_F(EventBus, GivesEveryListenerTheValuesOfTheEmit) {
  struct Cell {
    char x, y;
  };
  char letter = 'a';
  auto owner = std::make_shared<char>('b');
  Cell cell{'c', 'd'};
  // Overwrites the emitter's variables after reading its arguments. The second listener still sees
  // "abcd" only if the emit holds its own values and does not move them into the first call.
  const auto spoil = [&](char given, const std::shared_ptr<char>& shared, Cell place) {
    calls += {given, shared ? *shared : '-', place.x, place.y};
    letter = '-';
    owner.reset();
    cell = {'-', '-'};
  };
  bus.AddListener(ID, spoil);
  bus.AddListener(ID, spoil);
  bus.Emit(ID, letter, owner, cell);
  EXPECT_EQ(calls, "abcdabcd");
}

TEST_F(EventBus, LetsAListenersErrorEndTheEmit) {
  bus.AddListener(ID, Mark('a'));
  bus.AddListener(ID, [] { throw std::runtime_error("listener"); });
  bus.AddListener(ID, Mark('b'));
  EXPECT_THROW(bus.Emit(ID), std::runtime_error);
  // The exception leaves Emit at once, so b is not reached.
  EXPECT_EQ(calls, "a");
}

TEST_F(EventBus, EmitsWithoutAllocating) {
  const std::string text(100, 'x');
  std::size_t heard = 0;
  bus.AddListener(ID, [&](int extra, const std::string& given) { heard = given.size() + extra; });
  // Starts counting after the setup, which may allocate. A copy of the 100-character text would
  // need the heap and be counted.
  const NkTest::AllocationCounter allocations;
  bus.Emit(ID, 1, text);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(heard, 101u);
}

struct Message {
  // Makes the type polymorphic, without which a Message reference could not reveal its run-time
  // type.
  virtual ~Message() = default;
};
struct Login : Message {
  char letter = 'x';
};
struct Logout : Message {};

TEST_F(EventBus, RoutesNetworkMessagesByTheirRunTimeType) {
  NetEventMgr net;
  const Login login;
  const Message& received = login;
  // Comparing addresses proves that the message arrives by reference and not as a copy.
  const NkBase::Delegate onLogin = [&](const Login& msg) { calls += &msg == &login ? msg.letter : '?'; };
  net.AddListener(onLogin);
  net.AddListener<Logout>([&](const Message&) { calls += '-'; });

  net.Emit(login);
  net.Emit<Login>(received);
  net.Emit(Logout());
  // The object is a Login although Logout is claimed, so the Login listeners are found and the
  // mismatch is logged. After they are removed, the same call below is silent.
  net.Emit<Logout>(received);
  net.RemoveListener<Login>(onLogin);
  net.Emit<Logout>(received);
  EXPECT_EQ(calls, "xx-");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("::Login\" but listeners have a different signature")));
}

}  // namespace
}  // namespace NkLibs
