#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "NkLibs/Fix64/Wrapping.h"
#include "foundation/Errors.h"
#include "foundation/Format.h"
#include "foundation/Queue.h"

namespace NkLibs {

/// What FrameHandler and FrameProcessor share: a queue of which a tick takes a share that follows the
/// backlog.
///
/// Its owner passes `run`, which is given each item that is not discarded, and `recycle`, which then takes
/// the item over. An item whose `run` throws is dropped and not counted. Without `errors` the tick ends
/// there; with it, the error is kept there and the tick goes on.
template <class T>
class PacedQueue {
 public:
  void Init(std::int32_t minProcessPerFrame, std::int32_t maxProcessPerFrame, std::int32_t maxDelayFrames,
            bool discardEligibility) {
    _currentFrameRate = _minProcessPerFrame = minProcessPerFrame;
    _maxProcessPerFrame = maxProcessPerFrame;
    _maxDelayFrames = maxDelayFrames;
    _maxQueueSize = Wrapping::Multiply(maxProcessPerFrame, maxDelayFrames);
    _discardEligibility = discardEligibility;
  }

  void Add(std::shared_ptr<T> item) { _pendingItems.Enqueue(std::move(item)); }

  /// Steps the rate by one the way the backlog has gone, raises it to `demand` and caps it at the maximum.
  void Adapt(std::int32_t demand) {
    std::int64_t rate = _currentFrameRate;
    if (_lastQueueSize > 0 && Size() > _lastQueueSize) ++rate;
    if (Size() < _lastQueueSize) rate = std::max<std::int64_t>(_minProcessPerFrame, rate - 1);
    rate = std::max<std::int64_t>(demand, rate);
    _currentFrameRate = static_cast<std::int32_t>(std::min<std::int64_t>(_maxProcessPerFrame, rate));
  }

  void ResetRate() { _currentFrameRate = _minProcessPerFrame; }

  /// Takes as many items as the rate allows, and returns their number.
  template <class Run, class Recycle>
  std::int32_t TakeShare(Run run, Recycle recycle, NkBase::FirstError* errors = nullptr) {
    const std::int32_t share = std::min(_currentFrameRate, Size());
    std::int32_t taken = 0;
    for (; taken < share && Size() > 0; ++taken) {
      const bool discard = _discardEligibility && Size() - 1 > _maxQueueSize;
      TakeOne(
          [&](T& item) {
            if (!discard) run(item);
          },
          recycle, errors);
    }
    _lastQueueSize = Size();
    return taken;
  }

  /// Throws InvalidOperationError when there is no item.
  template <class Run, class Recycle>
  void TakeOne(Run run, Recycle recycle, NkBase::FirstError* errors = nullptr) {
    std::shared_ptr<T> item = _pendingItems.Dequeue();
    if (!errors) {
      run(*item);
    } else if (!errors->Catch([&] { run(*item); })) {
      return;
    }
    ++_totalProcessed;
    recycle(std::move(item));
  }

  /// Recycles every item unrun and forgets the history. The limits stay, and the rate becomes 0. What the
  /// recycling adds stays queued.
  template <class Recycle>
  void Clear(Recycle recycle) {
    // Taken first: an item's reset may queue a new one. The emptied queue is then put back for its capacity.
    NkBase::Queue<std::shared_ptr<T>> items = std::exchange(_pendingItems, {});
    while (!items.Empty()) recycle(items.Dequeue());
    if (_pendingItems.Empty()) _pendingItems = std::move(items);
    _totalProcessed = 0;
    _currentFrameRate = _lastQueueSize = 0;
  }

  std::int32_t Size() const { return static_cast<std::int32_t>(_pendingItems.Count()); }
  std::int32_t TotalProcessed() const { return static_cast<std::int32_t>(_totalProcessed); }
  std::int32_t CurrentFrameRate() const { return _currentFrameRate; }
  std::int32_t MaxProcessPerFrame() const { return _maxProcessPerFrame; }
  std::int32_t MaxDelayFrames() const { return _maxDelayFrames; }
  std::int32_t MaxQueueSize() const { return _maxQueueSize; }

  std::string GetStatus() const {
    return NkBase::Format("队列: {0} | 速率: {1}/帧 | 总计: {2}", Size(), _currentFrameRate,
                          TotalProcessed());
  }

 private:
  NkBase::Queue<std::shared_ptr<T>> _pendingItems;
  std::int32_t _minProcessPerFrame = 10;
  std::int32_t _maxProcessPerFrame = 50;
  std::int32_t _maxDelayFrames = 2;
  std::int32_t _maxQueueSize = 0;
  std::int32_t _currentFrameRate = 0;
  std::int32_t _lastQueueSize = 0;  // what the last share left
  std::uint32_t _totalProcessed = 0;
  bool _discardEligibility = false;
};

}  // namespace NkLibs
