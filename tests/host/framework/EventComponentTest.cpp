/*
 * Checks that events fired from any thread are queued and delivered by a later engine step, and
 * that handlers may fail, unsubscribe others or destroy the component meanwhile. The events are
 * pooled records, so the tests also count those in use to see that each one went back.
 */
#include <thread>

#include "host/framework/EventComponent.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using testing::ElementsAre;
using testing::HasSubstr;
using EventComponentTest = EngineTest;

struct Ping final : GameEvent<Ping> {
  static std::shared_ptr<Ping> Create(int value) {
    auto ping = ReferencePool::Acquire<Ping>();
    ping->value = value;
    return ping;
  }
  // Puts a record back to its initial state for the pool; the last test sees the 0 right after
  // Release.
  void Clear() override { value = 0; }

  int value = 0;
};

TEST_F(EventComponentTest, DeliversWhatAnyThreadFiredInTheNextUpdate) {
  const Handle<EventComponent> events = Add<EventComponent>();
  std::vector<int> seen;
  events->Subscribe<Ping>([&](const Ping& ping) {
    seen.push_back(ping.value);
    // Fired during a delivery, this event waits for the next step, which is why 3 is missing after
    // the first.
    if (ping.value == 1) events->Fire(nullptr, Ping::Create(3));
  });
  // Joining before the next Fire fixes the order of 1 and 2.
  std::thread([&] { events->Fire(nullptr, Ping::Create(1)); }).join();
  events->Fire(nullptr, Ping::Create(2));

  Step();
  EXPECT_THAT(seen, ElementsAre(1, 2));
  Step();
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
  EXPECT_EQ(ReferencePool::InUseCount(typeid(Ping)), 0u);
}

TEST_F(EventComponentTest, AHandlerMayFailOrUnsubscribeAnother) {
  const Handle<EventComponent> events = Add<EventComponent>();
  const NkBase::Action<Ping> second = [](const Ping&) { EngineLog::Info("second"); };
  events->Subscribe<Ping>([&](const Ping&) {
    // Handlers run in the order they subscribed, so "second" is removed just before its turn. The
    // exception that follows is logged and "third" still runs.
    events->Unsubscribe(second);
    throw FrameworkError("first");
  });
  events->Subscribe(second);
  events->Subscribe<Ping>([](const Ping&) { EngineLog::Info("third"); });
  EXPECT_THROW(events->Subscribe(second), FrameworkError);

  events->Fire(nullptr, Ping::Create(1));
  Step();
  EXPECT_THAT(Logged(), ElementsAre(HasSubstr("first"), "third"));
}

TEST_F(EventComponentTest, NoHandlerRunsOnceAHandlerHasDestroyedIt) {
  const Handle<EventComponent> events = Add<EventComponent>();
  events->Subscribe<Ping>([&](const Ping&) { Object::Destroy(events); });
  events->Subscribe<Ping>([](const Ping&) { EngineLog::Info("too late"); });
  events->Fire(nullptr, Ping::Create(1));
  // Still queued when the first event destroys the component, so its record has to be returned
  // without a delivery.
  events->Fire(nullptr, Ping::Create(2));
  Step();
  EXPECT_THAT(Logged(), ElementsAre());
  EXPECT_EQ(ReferencePool::InUseCount(typeid(Ping)), 0u);
}

TEST(ReferencePool, ARecordReleasedTwiceIsHandedOutOnce) {
  const auto ping = Ping::Create(7);
  ReferencePool::Release(ping);
  ReferencePool::Release(ping);

  EXPECT_EQ(ping->value, 0);
  // Were the record in the pool twice, both of these calls would hand it out, and two users would
  // share it.
  EXPECT_EQ(ReferencePool::Acquire<Ping>(), ping);
  EXPECT_NE(ReferencePool::Acquire<Ping>(), ping);
}

}  // namespace
}  // namespace NkTest
