/*
 * Tests object reuse, from a single pool up to the allocator that picks a pool by type. A pool
 * hands out its oldest object and resets one as it comes back. The allocator also lends
 * temporaries, which it refuses to take back early, by whatever pointer they are offered, and
 * collects itself at Update. Several tests let a reset throw or call back into the pool, and
 * others watch object addresses, since reuse shows in an address coming back.
 */
#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <queue>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "NkLibs/Pool/HashSetExt.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "foundation/Delegate.h"
#include "tests/support/AllocationCounter.h"

namespace NkLibs {
namespace {

using enum EObjectPoolClearMode;
using testing::ElementsAre;

struct Item : IPoolable {
  void OnPoolRecover() override {
    // Takes the action out before running it, so it runs once even if it puts the item back again.
    // A reset that throws is not counted.
    if (auto action = std::exchange(onReset, {})) action();
    ++resets;
  }
  // Makes all items equal, so a pool that compared by value instead of address would refuse the
  // second one.
  bool operator==(const Item&) const { return true; }

  NkBase::Action<> onReset;
  int resets = 0;
};

// Placed first among the bases, it pushes the second base to an offset. A pointer to that base
// then differs from the address of the object.
struct Padding {
  virtual ~Padding() = default;
  int unused = 0;
};
struct SpecialItem : Padding, Item {};

// Has no virtual functions, so a pointer to it cannot tell which object it is part of.
struct Plain {
  int value = 0;
};
struct SpecialPlain : Padding, Plain {};

// The first number limits what Put accepts, the second is how many objects each Init adds. The
// constructor creates none, and two Inits make 6, past the limit of 2. With 2 in the pool Put
// refuses the item and leaves it unreset; after one is taken it accepts.
TEST(BasePool, AppliesItsCountsAtInitOnly) {
  BasePool<Item> pool(2, 3);
  EXPECT_EQ(pool.CacheCnt(), 0);
  pool.Init(2, 3);
  pool.Init(2, 3);
  EXPECT_EQ(pool.CacheCnt(), 6);

  while (pool.CacheCnt() > 2) EXPECT_EQ(pool.GetObj()->resets, 0);
  const auto item = std::make_shared<Item>();
  EXPECT_FALSE(pool.Put(item));
  EXPECT_EQ(item->resets, 0);
  pool.GetObj();
  EXPECT_TRUE(pool.Put(item));
  EXPECT_EQ(item->resets, 1);
}

TEST(BasePool, IsToldApartByAnIdThatEachTypeCountsForItself) {
  // A local type, so that no other test has already advanced its count. The pool of Plain in
  // between does not advance it either, hence 0 and 1.
  struct Counted {};
  const BasePool<Counted> first;
  const BasePool<Plain> ofAnotherType;
  const BasePool<Counted> second;
  EXPECT_EQ(first.GetHashCode(), 0);
  EXPECT_EQ(second.GetHashCode(), 1);
  EXPECT_TRUE(first.Equals(first));
  EXPECT_FALSE(first.Equals(second));
}

TEST(BasePool, HoldsEachObjectOnceAndHandsOutTheOldest) {
  std::vector<std::shared_ptr<Item>> items(200);
  for (auto& item : items) item = std::make_shared<Item>();
  BasePool<Item> pool;
  // Mirrors the pool from the oldest to the newest. Plain pointers are enough, as the pool keeps
  // its objects alive.
  std::list<Item*> model;
  std::mt19937 random(1);
  for (int step = 0; step < 20'000; ++step) {
    if (!model.empty() && random() % 3 == 0) {
      ASSERT_EQ(pool.GetObj().get(), model.front());
      model.pop_front();
      // A new object, which may take the place of one that is gone.
      if (random() % 2 == 0) items[random() % items.size()] = std::make_shared<Item>();
      continue;
    }
    const auto& item = items[random() % items.size()];
    const bool held = std::find(model.begin(), model.end(), item.get()) != model.end();
    // Putting an object that is already inside must be refused, and must not move it in the queue.
    ASSERT_EQ(pool.Put(item), !held);
    if (!held) model.push_back(item.get());
  }
}

TEST(BasePool, ConvertsBetweenAClassAndItsBases) {
  BasePool<Item> items;
  const auto special = std::make_shared<SpecialItem>();
  EXPECT_TRUE(items.Put(special));
  EXPECT_EQ(items.GetObj<SpecialItem>(), special);
  EXPECT_THROW(items.Put(std::make_shared<Plain>()), NkBase::InvalidCastError);
  EXPECT_FALSE(items.Put(nullptr));

  BasePool<SpecialPlain> plains;
  const auto plain = std::make_shared<SpecialPlain>();
  plains.PutByType(plain);
  EXPECT_EQ(plains.GetObj<Plain>(), plain);
  plains.PutByType(plain);
  // The object is no Item, so the result is null, but it has left the pool all the same, as the
  // count below shows.
  EXPECT_EQ(plains.GetObj<Item>(), nullptr);
  EXPECT_EQ(plains.CacheCnt(), 0);
}

TEST(BasePool, SurvivesWhatAResetDoes) {
  BasePool<Item> pool;
  auto item = pool.GetObj();
  // During its own reset the item is not yet available, so the pool gives out another.
  item->onReset = [&] { EXPECT_NE(pool.GetObj(), item); };
  EXPECT_TRUE(pool.Put(item));
  EXPECT_EQ(pool.GetObj(), item);

  item->onReset = [] { throw std::runtime_error("reset"); };
  // The error reaches the caller, yet the item has gone into the pool and is the next to come out.
  EXPECT_THROW(pool.Put(item), std::runtime_error);
  EXPECT_EQ(pool.GetObj(), item);

  const std::weak_ptr<Item> watched = item;
  // The pool is cleared and offered the same item in the middle of its reset. The item must stay
  // alive until the reset ends, and the second offer is refused.
  item->onReset = [&] {
    pool.ClearAll(SyncFirst);
    EXPECT_FALSE(watched.expired());
    EXPECT_FALSE(pool.Put(watched.lock()));
  };
  // Gives up the last pointer. Put reports success, but the clear inside the reset also covers
  // this item, so it is gone afterwards.
  EXPECT_TRUE(pool.Put(std::move(item)));
  EXPECT_TRUE(watched.expired());
}

// Puts one filled container into a pool and checks whether it was emptied on the way in and
// whether a performance-first clear leaves it there.
template <class T>
void ExpectTreatment(T filled, bool emptied, bool keptForPerformance) {
  SCOPED_TRACE(typeid(T).name());
  BasePool<T> pool;
  const auto object = std::make_shared<T>(std::move(filled));
  pool.PutByType(object);
  EXPECT_EQ(object->empty(), emptied);
  pool.ClearAll(PerformanceFirst);
  EXPECT_EQ(pool.CacheCnt() == 1, keptForPerformance);
}

TEST(BasePool, ResetsAndClearsByTheKindOfType) {
  ExpectTreatment(std::vector{1}, true, true);
  ExpectTreatment(std::map<int, int>{{1, 2}}, true, false);
  ExpectTreatment(std::set{1}, true, false);
  ExpectTreatment(std::list{1}, true, false);
  // A std::queue has no clear(), so it goes in with its content and is not kept.
  ExpectTreatment(std::queue<int>({1}), false, false);
}

class Allocator : public testing::Test {
 protected:
  Allocator() {
    // Item gets its pool in advance so that tests can look into it. Other types get theirs at
    // their first allocation.
    pools->Add(typeid(Item), itemPool);
    allocator.InitPoolDictionary(pools);
  }

  std::shared_ptr<BasePool<Item>> itemPool = std::make_shared<BasePool<Item>>();
  std::shared_ptr<PoolDictionary> pools = std::make_shared<PoolDictionary>();
  ObjectAllocator allocator;
};

TEST_F(Allocator, NeedsARegistryAndAPoolInEachEntry) {
  ObjectAllocator bare;
  EXPECT_THROW(bare.Alloc<Item>(), NkBase::NullReferenceError);
  EXPECT_THROW(bare.Release(std::make_shared<Item>()), NkBase::NullReferenceError);
  // A null object is turned down before the missing dictionary matters.
  EXPECT_FALSE(bare.Release(std::shared_ptr<Item>()));
  bare.Update(0);
  bare.ClearAll(SyncFirst);

  // An entry without a pool makes Alloc throw, while Release just refuses and ClearAll passes over
  // it.
  pools->Add(typeid(Plain), nullptr);
  EXPECT_THROW(allocator.Alloc<Plain>(), NkBase::NullReferenceError);
  EXPECT_FALSE(allocator.Release(std::make_shared<Plain>()));
  allocator.ClearAll(SyncFirst);
}

TEST_F(Allocator, ReturnsAnObjectToThePoolOfItsOwnType) {
  const std::shared_ptr<Item> special = std::make_shared<SpecialItem>();
  // Goes by the runtime type: SpecialItem has no pool yet, so the object is refused although the
  // pool for Item exists. The Alloc below creates the missing pool, and the same call then
  // succeeds.
  EXPECT_FALSE(allocator.Release(special));

  allocator.Alloc<SpecialItem>();
  EXPECT_TRUE(pools->Contains(typeid(SpecialItem)));
  EXPECT_TRUE(allocator.Release(special));
  EXPECT_EQ(allocator.Alloc<SpecialItem>().get(), special.get());
  EXPECT_EQ(itemPool->CacheCnt(), 0);
}

TEST_F(Allocator, TakesTemporariesBackAtUpdateInOrder) {
  const auto first = allocator.AllocTemp<std::vector<int>>();
  const auto second = allocator.AllocTemp<std::vector<int>>();
  const std::shared_ptr<Item> seenAsBase = allocator.AllocTemp<SpecialItem>();
  // Through a base without virtual functions that lies at an offset, given a pool of its own.
  const std::shared_ptr<Plain> seenAsPlainBase = allocator.AllocTemp<SpecialPlain>();
  // Creates a pool for Plain. The refusal of `seenAsPlainBase` below thus comes from its being a
  // temporary, not from a missing pool.
  EXPECT_TRUE(allocator.Release(allocator.Alloc<Plain>()));
  EXPECT_FALSE(allocator.Release(seenAsBase));
  EXPECT_FALSE(allocator.Release(seenAsPlainBase));
  std::shared_ptr<Item> moved = seenAsBase;
  EXPECT_FALSE(allocator.Release(std::move(moved)));
  EXPECT_EQ(moved, nullptr);  // refused, and still taken from the caller
  // With this mode the temporaries stay with their users.
  allocator.ClearAll(None);
  EXPECT_EQ(seenAsBase->resets, 0);

  allocator.Update(0);
  EXPECT_EQ(seenAsBase->resets, 1);
  // The two vectors come back in the order in which they were lent.
  EXPECT_EQ(allocator.Alloc<std::vector<int>>(), first);
  EXPECT_EQ(allocator.Alloc<std::vector<int>>(), second);
  EXPECT_TRUE(allocator.Release(first));
  // Went back as the SpecialPlain it was lent as, and not into the pool of the pointer's type.
  EXPECT_NE(allocator.Alloc<Plain>(), seenAsPlainBase);
  EXPECT_EQ(allocator.Alloc<SpecialPlain>(), seenAsPlainBase);
  // No longer a temporary, while another is out.
  allocator.AllocTemp<SpecialItem>();
  EXPECT_TRUE(allocator.Release(seenAsPlainBase));
}

TEST_F(Allocator, RefusesEveryPointerIntoATemporaryAndNothingElse) {
  struct Holder : Padding {
    Plain member;
  };
  // Collects pointers to whole temporaries, to a base at an offset and to a member inside one.
  const auto intoTemporaries = [&] {
    std::vector<std::shared_ptr<Plain>> pointers;
    for (int i = 0; i < 3; ++i) pointers.push_back(allocator.AllocTemp<SpecialPlain>());
    const auto holder = allocator.AllocTemp<Holder>();
    pointers.emplace_back(holder, &holder->member);
    pointers.push_back(allocator.AllocTemp<Plain>());
    return pointers;
  };
  const auto refused = [&](const std::vector<std::shared_ptr<Plain>>& pointers) {
    std::vector<bool> results;
    for (const auto& pointer : pointers) {
      results.push_back(allocator.Release(pointer));
      // Offers a copy as an rvalue too, as Release may treat a pointer it is given to keep
      // differently from one it only reads.
      results.push_back(allocator.Release(std::shared_ptr<Plain>(pointer)));
    }
    return std::ranges::none_of(results, std::identity());
  };

  // Some are looked up before the next are taken, and some are not looked up before they are returned.
  const auto first = intoTemporaries();
  EXPECT_TRUE(refused(first));
  const auto second = intoTemporaries();
  EXPECT_TRUE(refused(second));
  EXPECT_TRUE(refused(first));
  const auto shared = std::make_shared<Plain>();
  // A second owner makes the object look shared, as a temporary is, but it must still be accepted.
  const auto alsoShared = shared;
  EXPECT_TRUE(allocator.Release(shared));
  EXPECT_TRUE(allocator.Release(std::make_shared<Plain>()));
  const auto last = intoTemporaries();

  allocator.Update(0);
  // After the update the old temporaries are ordinary objects and may be released, while a newly
  // lent one is guarded again.
  const auto holder = allocator.AllocTemp<Holder>();
  EXPECT_FALSE(allocator.Release(std::shared_ptr<Plain>(holder, &holder->member)));
  EXPECT_TRUE(allocator.Release(first.front()));
  EXPECT_TRUE(allocator.Release(second.front()));
  EXPECT_TRUE(allocator.Release(last.front()));
}

TEST_F(Allocator, RefusesATemporaryReachedThroughAnotherObjectsOwnership) {
  // The last pointer to an object that holds the temporary, aliased to the temporary: it has the holder's
  // count, which is the caller's alone.
  const auto throughHolder = []<class T>(const std::shared_ptr<T>& temporary) {
    struct Holder {
      std::shared_ptr<T> held;
    };
    auto holder = std::make_shared<Holder>(Holder{temporary});
    // Read before the move, because the order in which the two arguments below are evaluated is
    // not fixed.
    T* const held = holder->held.get();
    return std::shared_ptr<T>(std::move(holder), held);
  };
  const auto item = allocator.AllocTemp<Item>();
  EXPECT_FALSE(allocator.Release(throughHolder(item)));
  EXPECT_EQ(item->resets, 0);
  const auto plain = allocator.AllocTemp<Plain>();
  const auto plainThroughHolder = throughHolder(plain);
  EXPECT_FALSE(allocator.Release(plainThroughHolder));
  // Had the release been accepted, the item would lie in the pool and come out here, while its
  // user still holds it.
  EXPECT_NE(allocator.Alloc<Item>(), item);
  EXPECT_NE(allocator.Alloc<Plain>(), plain);

  // Each comes back once, at the update, and has one taker.
  allocator.Update(0);
  EXPECT_EQ(item->resets, 1);
  EXPECT_EQ(allocator.Alloc<Item>(), item);
  // A second take must give another object, which shows that the item went into the pool once.
  EXPECT_NE(allocator.Alloc<Item>(), item);
  EXPECT_EQ(allocator.Alloc<Plain>(), plain);
  EXPECT_NE(allocator.Alloc<Plain>(), plain);
}

TEST_F(Allocator, FinishesAnInterruptedPassAtTheNextUpdate) {
  const auto before = allocator.AllocTemp<Item>();
  // The second of three temporaries breaks off the pass: the first is already back in its pool and
  // the third is still waiting.
  allocator.AllocTemp<Item>()->onReset = [] { throw std::runtime_error("reset"); };
  const auto after = allocator.AllocTemp<Item>();
  EXPECT_THROW(allocator.Update(0), std::runtime_error);
  EXPECT_EQ(allocator.Alloc<Item>(), before);

  // Carries on with the rest. `before` has a new user by now, so a second reset would wipe an
  // object in use; its count must stay at 1.
  allocator.Update(0);
  EXPECT_EQ(before->resets, 1);
  EXPECT_EQ(after->resets, 1);
}

TEST_F(Allocator, FollowsChangesToTheRegistry) {
  // Both pools have been used by now, so one remembered from here would show if the allocator
  // missed the changes to the dictionary.
  allocator.Alloc<Item>();
  allocator.Alloc<Plain>();
  pools->Remove(typeid(Item));
  EXPECT_FALSE(allocator.Release(std::make_shared<Item>()));

  struct RefusingPool : BasePool<Item> {
    bool Put(AnyObject) override { return false; }
  };
  pools->Add(typeid(Item), std::make_shared<RefusingPool>());
  const auto item = allocator.Alloc<Item>();
  ASSERT_NE(item, nullptr);
  // The result of Release is that of the pool's own Put. Once the entry is replaced, the same item
  // is accepted.
  EXPECT_FALSE(allocator.Release(item));
  (*pools)[typeid(Item)] = itemPool;
  EXPECT_TRUE(allocator.Release(item));
}

TEST_F(Allocator, ClearsByMode) {
  itemPool->Init(0, 1);
  const auto item = allocator.AllocTemp<Item>();
  allocator.AllocTemp<Item>();
  const auto plain = allocator.AllocTemp<Plain>();

  // Calls the temporaries back first: both items are in their pool and stay, while the pool of
  // Plain is emptied.
  allocator.ClearAll(PerformanceFirst);
  EXPECT_EQ(itemPool->CacheCnt(), 2);
  EXPECT_NE(allocator.Alloc<Plain>(), plain);

  allocator.ClearAll(SyncFirst);
  // Drops the pooled items and fills up again to the one that Init asked for, so the next item is
  // a new object.
  EXPECT_EQ(itemPool->CacheCnt(), 1);
  EXPECT_NE(allocator.Alloc<Item>(), item);
}

TEST(NkAllocator, AllocatesNothingOnceWarm) {
  NkAllocator::Init(std::make_shared<PoolDictionary>());
  const auto allocationsOfATick = [] {
    const NkTest::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) NkAllocator::AllocTemp<Item>();
    for (int i = 0; i < 100; ++i) NkAllocator::AllocTemp<SpecialPlain>();
    // Released by its last owner, in contrast to `kept` below, so both ways through Release are
    // counted.
    NkAllocator::Release(NkAllocator::Alloc<Item>());
    const auto kept = NkAllocator::Alloc<Plain>();
    const auto alsoKept = kept;  // so that it is looked up among the temporaries
    NkAllocator::Release(kept);
    NkAllocator::Update(0);
    return allocations.Count();
  };
  // The first tick has to create its objects, which also proves that the counter counts.
  EXPECT_GT(allocationsOfATick(), 100u);
  for (int tick = 0; tick < 100; ++tick) ASSERT_EQ(allocationsOfATick(), 0u);
}

TEST(HashSetExt, KeepsTheOrderOfAdding) {
  HashSetExt<int> set;
  for (const int item : {3, 1, 2}) EXPECT_TRUE(set.Add(item));
  EXPECT_FALSE(set.Add(3));
  EXPECT_TRUE(set.Remove(1));
  EXPECT_FALSE(set.Remove(1));
  EXPECT_THAT(set.GetEnumerator(), ElementsAre(3, 2));
  // An item that was removed and added again goes to the end, not back to its old place.
  set.Add(1);
  EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre(3, 2, 1));

  set.OnPoolRecover();
  EXPECT_EQ(set.Count(), 0);
  EXPECT_FALSE(set.Contains(3));
}

}  // namespace
}  // namespace NkLibs
