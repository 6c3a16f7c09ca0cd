/*
 * Checks that OrderedMap keeps the order of adding and that Queue stays first in, first out.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "foundation/OrderedMap.h"
#include "foundation/Queue.h"

namespace NkBase {
namespace {

using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfAdding) {
  OrderedMap<std::string, int> map;
  for (const char* key : {"c", "a", "d", "b"}) map.Add(key, 0);
  EXPECT_THROW(map.Add("c", 9), DuplicateKeyError);
  EXPECT_TRUE(map.Remove("a"));
  EXPECT_FALSE(map.Remove("a"));
  EXPECT_EQ(map.Find("a"), nullptr);
  // A key added again after removal goes to the end, while writing to d keeps its place.
  map["a"] = 1;
  map["d"] = 2;
  EXPECT_THAT(std::vector(map.begin(), map.end()),
              testing::ElementsAre(Pair("c", 0), Pair("d", 2), Pair("b", 0), Pair("a", 1)));
}

TEST(OrderedMap, IsInOrderAgainWhenARemovedValueIsDestroyed) {
  OrderedMap<int, std::shared_ptr<void>> map;
  std::vector<std::size_t> countsSeen;
  const auto look = [&](void*) { countsSeen.push_back(map.Count()); };
  // The deleter runs even for a null pointer, so look sees the map as each value dies: the entry
  // must already be gone, giving 1 and then 0.
  for (const int key : {1, 2}) map.Add(key, std::shared_ptr<void>(nullptr, look));
  map.Remove(1);
  map.Clear();
  EXPECT_THAT(countsSeen, testing::ElementsAre(1, 0));
}

TEST(Queue, KeepsItsOrderWhileItWrapsAndGrows) {
  Queue<int> queue;
  int oldest = 0;
  for (int next = 0; next < 100; ++next) {
    queue.Enqueue(next);
    // Taking one item for every three added moves the front while the queue grows, and leaves 66
    // to drain.
    if (next % 3 != 0) continue;
    EXPECT_EQ(queue.Dequeue(), oldest++);
  }
  while (oldest < 100) EXPECT_EQ(queue.Dequeue(), oldest++);
  EXPECT_THROW(queue.Dequeue(), InvalidOperationError);
}

}  // namespace
}  // namespace NkBase
