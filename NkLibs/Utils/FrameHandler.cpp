/*
 * Queues records and runs their callbacks over ticks, giving records back to NkAllocator
 * afterwards. The backlog, rate and limits live in one PacedQueue, which is handed Run and Recycle
 * for the records it takes. FixUpdate adapts the rate and takes a share, while Update ignores the
 * rate.
 */
#include "NkLibs/Utils/FrameHandler.h"

#include <utility>

#include "NkLibs/Pool/NkAllocator.h"
#include "foundation/Errors.h"

namespace NkLibs {
namespace {

void Run(BaseFrameData& item) { item.Callback(); }
void Recycle(std::shared_ptr<BaseFrameData> item) { NkAllocator::Release(std::move(item)); }

}  // namespace

std::shared_ptr<FrameHandler> FrameHandler::Create(std::int32_t minProcessPerFrame,
                                                   std::int32_t maxProcessPerFrame,
                                                   std::int32_t maxDelayFrames, bool discardEligibility) {
  auto handler = NkAllocator::Alloc<FrameHandler>();
  handler->Init(minProcessPerFrame, maxProcessPerFrame, maxDelayFrames, discardEligibility);
  return handler;
}

void FrameHandler::Init(std::int32_t minProcessPerFrame, std::int32_t maxProcessPerFrame,
                        std::int32_t maxDelayFrames, bool discardEligibility) {
  _queue.Init(minProcessPerFrame, maxProcessPerFrame, maxDelayFrames, discardEligibility);
}

void FrameHandler::AddItem(std::shared_ptr<BaseFrameData> item) {
  if (!item) throw NkBase::NullReferenceError("There is no record to queue.");
  _queue.Add(std::move(item));
}

std::int32_t FrameHandler::FixUpdate() {
  if (QueueSize() == 0) {
    _queue.ResetRate();
    return 0;
  }
  // Adapt compares the backlog with what the last share left, so it must run before TakeShare
  // overwrites that size.
  CalculateProcessingRate();
  NkBase::FirstError errors;
  const std::int32_t taken = _queue.TakeShare(Run, Recycle, &errors);
  errors.Rethrow();
  return taken;
}

std::int32_t FrameHandler::Update(std::int32_t /*dt*/) {
  // Fixed before the first call, so calls that queue new records cannot prolong the pass.
  const std::int32_t count = QueueSize();
  NkBase::FirstError errors;
  errors.Catch([&] {
    for (std::int32_t i = 0; i < count; ++i) _queue.TakeOne(Run, Recycle, &errors);
  });
  errors.Rethrow();
  return count;
}

void FrameHandler::CalculateProcessingRate() {
  const std::int64_t ticks = _queue.MaxDelayFrames();
  // Rounds up in 64 bits: 61 records over 2 ticks demand (61 + 2 - 1) / 2 = 31.
  _queue.Adapt(ticks == 0 ? 0 : static_cast<std::int32_t>((QueueSize() + ticks - 1) / ticks));
}

void FrameHandler::Clear() {
  _queue.Clear(Recycle);
  // The queue's Clear leaves the rate at 0, so this restores the minimum.
  _queue.ResetRate();
}

}  // namespace NkLibs
