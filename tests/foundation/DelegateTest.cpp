/*
 * Checks Delegate and the two kinds of listener list that hold delegates. Equality of delegates
 * decides which listener Remove takes out, so it is tested first. The lists must also cope with
 * listeners that change or destroy them during a call.
 */
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Delegate.h"
#include "foundation/ListenerList.h"
#include "foundation/SharedListenerList.h"

namespace NkBase {
namespace {

void Ignore(const std::string&) {}

struct Journal {
  void Write(const std::string& entry) { text += entry; }
  void WriteTwice(std::string entry) { text += entry + entry; }
  std::string text;
};

TEST(Delegate, IsEqualByFunctionAndTarget) {
  using Writer = Action<std::string>;
  Journal a, b;
  const auto lambda = [](const std::string&) {};
  const Writer closure = lambda;

  // Converting from a Delegate of another signature must keep the function and target, not wrap
  // them as a new closure.
  EXPECT_EQ(Writer(&Ignore), Writer(Delegate(Ignore)));
  EXPECT_EQ(Writer(&a, &Journal::Write), Writer(Delegate(&a, &Journal::Write)));
  EXPECT_EQ(closure, Writer(closure));
  EXPECT_NE(Writer(&a, &Journal::Write), Writer(&b, &Journal::Write));
  EXPECT_NE(Writer(&a, &Journal::Write), Writer(&a, &Journal::WriteTwice));
  // Each wrapping of a lambda is a closure of its own; only copies of one delegate are equal.
  EXPECT_NE(closure, Writer(lambda));
  EXPECT_THROW(Writer()("text"), NullReferenceError);
}

TEST(Delegate, KeepsItsClosureAliveWhileItRuns) {
  Delegate<int()> self;
  self = [&self, value = std::make_shared<int>(7)] {
    // Drops the delegate's own hold on this closure, so the running call must keep it alive for
    // value to be readable below.
    self = nullptr;
    return *value;
  };
  EXPECT_EQ(self(), 7);
  EXPECT_FALSE(self);
}

TEST(ListenerList, RemovesTheLastOccurrence) {
  Journal journal;
  ListenerList<std::string> list;
  list.Add({&journal, &Journal::Write});
  list.Add([&](const std::string&) { journal.text += "-"; });
  list.Add({&journal, &Journal::Write});

  EXPECT_TRUE(list.Remove({&journal, &Journal::Write}));
  EXPECT_FALSE(list.Remove(&Ignore));
  list("a");
  // Removing the first occurrence instead would give "-a".
  EXPECT_EQ(journal.text, "a-");
}

struct Entity {
  virtual ~Entity() = default;
  virtual char Kind() const { return 'e'; }
};
struct Player final : Entity {
  char Kind() const override { return 'p'; }
};

TEST(ListenerList, HandsListenersTheCallersObjects) {
  using Table = std::array<int, 64>;
  Player player;
  const Entity& entity = player;
  const Table table{};
  int calls = 0;
  ListenerList<Entity, Table> list;
  list.Add([&](const Entity& given, const Table& values) {
    ++calls;
    EXPECT_EQ(given.Kind(), 'p');
    EXPECT_NE(dynamic_cast<const Player*>(&given), nullptr);
    // The same address shows that nothing was copied or sliced down to Entity.
    EXPECT_EQ(&given, &player);
    EXPECT_EQ(&values, &table);
  });
  list(entity, table);
  EXPECT_EQ(calls, 1);
}

TEST(ListenerList, ARunningCallOutlivesTheList) {
  std::string calls;
  auto list = std::make_unique<ListenerList<>>();
  // Destroys the list in the middle of its call; the second listener must still run.
  list->Add([&] { list.reset(), calls += "1"; });
  list->Add([&] { calls += "2"; });
  (*list)();
  EXPECT_EQ(calls, "12");
}

TEST(SharedListenerList, GivesTheLastAnswerAndLetsListenersChangeIt) {
  SharedListenerList<int(int)> list;
  EXPECT_EQ(list(1), std::nullopt);

  // Kept as a Delegate so that Remove can find an equal one.
  const Delegate twice = [](int x) { return 2 * x; };
  list.Add([&](int x) { return list.Remove(twice), x; });
  list.Add(twice);
  // The running call still reaches twice after its removal and gives 2 * 3 = 6; the next call
  // finds only the first listener.
  EXPECT_EQ(list(3), 6);
  EXPECT_EQ(list(3), 3);
}

}  // namespace
}  // namespace NkBase
