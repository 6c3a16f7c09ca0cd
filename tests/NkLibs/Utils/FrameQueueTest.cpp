/*
 * Checks how FrameHandler and FrameProcessor spread queued work over ticks, what they discard, and
 * what happens when a callback throws or clears the queue. The fixture registers its own record
 * pool, so CacheCnt tells how many records came back. The indexes of the callbacks that ran
 * collect in ran.
 */
#include <gmock/gmock.h>

#include "NkLibs/Define/FrameData.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "NkLibs/Utils/FrameHandler.h"
#include "NkLibs/Utils/FrameProcessor.h"

namespace NkLibs {
namespace {

using testing::ElementsAre;

struct Pace {
  int min, max, ticks;
  std::vector<int> added, taken;  // before and in each tick
};

// In the second row 30 items over 2 ticks give 15 a tick, and the rate holds for the rest; once
// the queue has emptied, 12 items start at the minimum of 10. In the third the backlog grows from
// 10 to 13 to 15, and the rate climbs from 2 to its maximum of 4.
const Pace PACES[] = {
    {10, 50, 2, {100, 0, 0}, {50, 50, 0}},
    {10, 50, 2, {30, 0, 0, 12}, {15, 15, 0, 10}},
    {2, 4, 100, {10, 5, 5, 5, 0}, {2, 3, 4, 4, 4}},
    {3, 9, 0, {7, 0, 0}, {3, 3, 1}},
    {0, 0, 2, {5}, {0}},
};

class FrameQueue : public testing::Test {
 protected:
  FrameQueue() {
    const auto pools = std::make_shared<PoolDictionary>();
    pools->Add(typeid(FrameData<>), records);
    NkAllocator::Init(pools);
  }

  void Add(FrameHandler& handler, int count, const NkBase::Action<>& call = {}) {
    for (int i = 0; i < count; ++i) {
      // Made outside the pool, so that CacheCnt counts only returned records.
      const auto record = std::make_shared<FrameData<>>();
      // Added before call, so a record that throws still shows in ran.
      record->callback.Add([this, i] { ran.push_back(i); });
      record->callback.Add(call);
      handler.AddItem(record);
    }
  }

  std::shared_ptr<BasePool<FrameData<>>> records = std::make_shared<BasePool<FrameData<>>>();
  std::vector<int> ran;
};

TEST_F(FrameQueue, HandlerAndProcessorFollowTheBacklog) {
  for (const Pace& pace : PACES) {
    const auto handler = FrameHandler::Create(pace.min, pace.max, pace.ticks, false);
    FrameProcessor<int> processor(pace.min, pace.max, pace.ticks, false);
    processor.RegCallback([](int) {});
    std::vector<int> byHandler, byProcessor;
    for (const int count : pace.added) {
      Add(*handler, count);
      for (int i = 0; i < count; ++i) processor.AddItem();
      byHandler.push_back(handler->FixUpdate());
      byProcessor.push_back(processor.Update());
    }
    EXPECT_EQ(byHandler, pace.taken);
    EXPECT_EQ(byProcessor, pace.taken);
  }
}

TEST_F(FrameQueue, DiscardsOnlyBeyondTheBacklogLimitAndOnlyInFixUpdate) {
  const auto handler = FrameHandler::Create(10, 50, 2, true);
  Add(*handler, 150);
  EXPECT_EQ(handler->FixUpdate(), 50);
  // A record runs only when no more than 100 are left behind it, so 0 to 48 are discarded and 49
  // runs. Discarded records still count towards the 50 taken and return to the pool.
  EXPECT_THAT(ran, ElementsAre(49));
  EXPECT_EQ(records->CacheCnt(), 50);
  EXPECT_EQ(handler->GetStatus(), "队列: 100 | 速率: 50/帧 | 总计: 50");

  Add(*handler, 50);
  // Update empties the queue whatever the rate or the backlog limit.
  EXPECT_EQ(handler->Update(0), 150);
  EXPECT_EQ(ran.size(), 151u);
}

TEST_F(FrameQueue, ANewHandlerStartsAtRateZeroAndARecycledOneAtItsMinimum) {
  const auto handler = NkAllocator::Alloc<FrameHandler>();
  Add(*handler, 3);
  EXPECT_EQ(handler->FixUpdate(), 2);
  // Drops the third record without running it, yet returns it to the pool.
  NkAllocator::Release(handler);
  EXPECT_EQ(handler->GetStatus(), "队列: 0 | 速率: 10/帧 | 总计: 0");
  EXPECT_THAT(ran, ElementsAre(0, 1));
  EXPECT_EQ(records->CacheCnt(), 3);
}

TEST_F(FrameQueue, DropsARecordThatThrowsAndRunsTheRestFirst) {
  const auto handler = FrameHandler::Create(10, 50, 2, false);
  for (const auto& tick :
       {NkBase::Action<>([&] { handler->FixUpdate(); }), NkBase::Action<>([&] { handler->Update(0); })}) {
    Add(*handler, 1, [] { throw std::runtime_error("call"); });
    Add(*handler, 2);
    Add(*handler, 1, [] { throw std::out_of_range("later"); });
    ran.clear();
    // The first error comes out only after the queue has emptied. The two records that throw in
    // each round are neither pooled nor counted, which leaves 2 * 2 = 4.
    EXPECT_THROW(tick(), std::runtime_error);
    EXPECT_THAT(ran, ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(handler->QueueSize(), 0);
  }
  EXPECT_EQ(records->CacheCnt(), 4);
  EXPECT_EQ(handler->TotalProcessed(), 4);
}

TEST_F(FrameQueue, AClearFromInsideStopsFixUpdateAndFailsUpdate) {
  const auto handler = FrameHandler::Create(10, 50, 2, false);
  Add(*handler, 3, [&] { handler->Clear(); });
  EXPECT_EQ(handler->FixUpdate(), 1);
  Add(*handler, 3, [&] { handler->Clear(); });
  EXPECT_THROW(handler->Update(0), NkBase::InvalidOperationError);
  // All 3 + 3 records reach the pool, including those that were running when the queue was
  // cleared.
  EXPECT_EQ(records->CacheCnt(), 6);
}

TEST_F(FrameQueue, AProcessorWaitsForItsCallbackAndRestartsFromRateZero) {
  FrameProcessor<std::vector<int>> processor(10, 1, 1, false);
  processor.AddItem().push_back(1);
  EXPECT_EQ(processor.Update(), 0);
  processor.RegCallback([&](const std::vector<int>& item) { ran = item; });
  EXPECT_EQ(processor.Update(), 1);
  EXPECT_THAT(ran, ElementsAre(1));
  // An item is handed out empty although the one before it held 1.
  EXPECT_THAT(processor.AddItem(), testing::IsEmpty());

  processor.Clear();
  EXPECT_EQ(processor.GetStatus(), "队列: 0 | 速率: 0/帧 | 总计: 0");
}

}  // namespace
}  // namespace NkLibs
