/*
 * Checks when an object pool drops its items: after they expire, when it is over capacity, and
 * when it is destroyed. Each Item writes its name to s_Dropped on release, so the tests read the
 * order of the drops from one string.
 */
#include "host/engine/Texture2D.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;

std::string s_Dropped;

struct Item final : ObjectBase {
  static std::shared_ptr<Item> Create(std::string name) {
    auto item = ReferencePool::Acquire<Item>();
    item->Initialize(std::move(name), Object::Create<Texture2D>());
    return item;
  }
  // The mark "!" tells a release at the pool's end from an ordinary one.
  void Release(bool isShutdown) override { s_Dropped += Name() + (isShutdown ? "!" : ""); }
};

class ObjectPoolTest : public EngineTest {
 protected:
  // The string is shared by all tests of the program, so each starts by emptying it.
  ObjectPoolTest() { s_Dropped.clear(); }

  Handle<ObjectPoolComponent> pools = Add<ObjectPoolComponent>();
  std::shared_ptr<ObjectPool> pool =
      pools->CreateMultiSpawnObjectPool("Test", {.autoReleaseInterval = 10, .capacity = 2, .expireTime = 15});
};

TEST_F(ObjectPoolTest, AnItemExpiresOnceItsLastUserHasBeenGoneLongEnough) {
  // With scaled time standing still, only real time can make the item expire.
  Engine::Clock().SetTimeScale(0);
  pool->Register(Item::Create("a"), true);
  const ObjectPool::Item item = pool->Spawn("a");
  pool->Unspawn(item);
  // One of the two users remains, so 100 seconds do not count towards expiry.
  Step(100, 1s);
  pool->Unspawn(item);
  EXPECT_THROW(pool->Unspawn(item), FrameworkError);

  // Checks come every 10 seconds. The one 10 seconds after the last Unspawn is too early for an
  // expiry of 15, so the item goes at the next, on step 20.
  Step(19, 1s);
  EXPECT_EQ(s_Dropped, "");
  Step(1, 1s);
  EXPECT_EQ(s_Dropped, "a");
  EXPECT_EQ(pool->Spawn("a"), nullptr);
  EXPECT_EQ(ReferencePool::InUseCount(typeid(Item)), 0u);
}

TEST_F(ObjectPoolTest, OverCapacityItDropsTheLongestUnusedButNeverTheNewOrAUsedOne) {
  pool->Register(Item::Create("b"), false);
  // Makes "b" the longest unused of the two.
  Step();
  pool->Register(Item::Create("a"), false);
  pool->Register(Item::Create("c"), true);
  EXPECT_EQ(s_Dropped, "b");

  const ObjectPool::Item used = pool->Spawn("a");
  // "a" and "c" are in use and "d" is new, so the pool stays at three, one over capacity, until
  // "a" is given back.
  pool->Register(Item::Create("d"), false);
  EXPECT_NE(pool->Spawn("d"), nullptr);
  pool->Unspawn(used);
  EXPECT_EQ(s_Dropped, "ba");

  Object::Destroy(pools);
  EXPECT_EQ(s_Dropped, "bac!d!");
}

TEST_F(ObjectPoolTest, ANameIsTakenForAsLongAsItsTargetLives) {
  pool->Register(Item::Create("a"), true);
  EXPECT_THROW(pool->Register(Item::Create("a"), true), FrameworkError);

  // Once its target is destroyed, the old item no longer holds the name.
  Object::Destroy(pool->Find("a")->Target());
  EXPECT_EQ(pool->Spawn("a"), nullptr);
  pool->Register(Item::Create("a"), true);
  EXPECT_TRUE(pool->Spawn("a")->Target());
}

}  // namespace
}  // namespace NkTest
