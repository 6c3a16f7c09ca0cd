#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "NkLibs/Fix64/fix64.h"
#include "NkLibs/Pool/BasePool.h"
#include "NkLibs/Utils/PacedQueue.h"
#include "foundation/Delegate.h"

namespace NkLibs {

/// Hands queued objects to one callback, paced as FrameHandler::FixUpdate is. The objects come from a pool of
/// its own, so it needs no allocator.
template <class T>
class FrameProcessor final {
 public:
  /// Makes maxProcessPerFrame × maxDelayFrames objects at once.
  FrameProcessor(std::int32_t minProcessPerFrame, std::int32_t maxProcessPerFrame,
                 std::int32_t maxDelayFrames, bool discardEligibility) {
    _queue.Init(minProcessPerFrame, maxProcessPerFrame, maxDelayFrames, discardEligibility);
    _pool.Init(0, _queue.MaxQueueSize());
  }

  /// Replaces the callback. An object goes back to the pool as soon as its call has returned.
  void RegCallback(NkBase::Action<T&> callback) { _processCallback = std::move(callback); }

  /// Queues an object for the caller to fill in. It stays the processor's.
  T& AddItem() {
    std::shared_ptr<T> item = _pool.GetObj();
    T& added = *item;
    _queue.Add(std::move(item));
    return added;
  }

  /// Takes this tick's share of the objects, and returns their number. Takes none without a callback.
  std::int32_t Update() {
    if (QueueSize() == 0) _queue.ResetRate();
    if (QueueSize() == 0 || !_processCallback) return 0;
    CalculateProcessingRate();
    return _queue.TakeShare(std::cref(_processCallback), Recycler());
  }

  /// As FrameHandler's, with the demand worked out in fix64. Update does this itself.
  void CalculateProcessingRate() {
    _queue.Adapt(fix64::Ceiling(fix64(QueueSize()) / fix64(_queue.MaxDelayFrames())).AsInt());
  }

  /// Unlike FrameHandler's, leaves the rate at 0 and not at the minimum.
  void Clear() { _queue.Clear(Recycler()); }

  std::int32_t QueueSize() const { return _queue.Size(); }
  std::int32_t TotalProcessed() const { return _queue.TotalProcessed(); }
  std::int32_t CurrentFrameRate() const { return _queue.CurrentFrameRate(); }
  std::string GetStatus() const { return _queue.GetStatus(); }

 private:
  auto Recycler() {
    return [this](std::shared_ptr<T> item) { _pool.PutByType(std::move(item)); };
  }

  BasePool<T> _pool;
  PacedQueue<T> _queue;
  NkBase::Action<T&> _processCallback;
};

}  // namespace NkLibs
