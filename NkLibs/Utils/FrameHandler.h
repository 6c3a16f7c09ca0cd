#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "NkLibs/Define/BaseFrameData.h"
#include "NkLibs/Interface/IPoolable.h"
#include "NkLibs/Utils/PacedQueue.h"

namespace NkLibs {

/// A pooled queue of calls that spreads them over ticks. A record goes back to NkAllocator once it has been
/// taken; one whose call throws is dropped instead. A tick still takes the others, and then raises the first
/// error, so that a call that always throws starves no other.
///
/// Without Init a new handler takes at most 50 records a tick and aims to drain in 2 ticks, and a recycled
/// one keeps the limits of its last owner.
class FrameHandler final : public IPoolable {
 public:
  /// Takes a handler from NkAllocator and calls Init.
  static std::shared_ptr<FrameHandler> Create(std::int32_t minProcessPerFrame,
                                              std::int32_t maxProcessPerFrame, std::int32_t maxDelayFrames,
                                              bool discardEligibility);

  /// A backlog is to drain within `maxDelayFrames` ticks. With `discardEligibility`, FixUpdate skips the call
  /// of a record that has more behind it than that many ticks can take.
  void Init(std::int32_t minProcessPerFrame, std::int32_t maxProcessPerFrame, std::int32_t maxDelayFrames,
            bool discardEligibility);

  /// Throws NullReferenceError for a null record.
  void AddItem(std::shared_ptr<BaseFrameData> item);

  /// Takes this tick's share of the records, and returns their number.
  std::int32_t FixUpdate();

  /// Takes every record that is queued now, and returns their number. When a call clears the handler,
  /// taking the next is an InvalidOperationError, which ends the pass: the pass raises it unless a call has
  /// thrown before.
  std::int32_t Update(std::int32_t dt);

  /// Steps the rate by one the way the backlog has gone, raises it to what drains the backlog in time and
  /// caps it at the maximum. FixUpdate does this itself.
  void CalculateProcessingRate();

  /// Returns the records without running them.
  void Clear();
  void OnPoolRecover() override { Clear(); }

  std::int32_t QueueSize() const { return _queue.Size(); }
  std::int32_t TotalProcessed() const { return _queue.TotalProcessed(); }
  std::int32_t CurrentFrameRate() const { return _queue.CurrentFrameRate(); }
  std::int32_t MaxProcessPerFrame() const { return _queue.MaxProcessPerFrame(); }
  std::string GetStatus() const { return _queue.GetStatus(); }

 private:
  PacedQueue<BaseFrameData> _queue;
};

}  // namespace NkLibs
