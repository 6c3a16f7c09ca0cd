/*
 * Counts records down once a tick and runs those that are due. FixUpdate passes a due record to
 * Run, which either restarts its delay or queues it, and ReleaseFinished then returns the queued
 * ones. Removal waits until the loop is over so that the indexes stay put.
 */
#include "NkLibs/Utils/FrameDelayHandler.h"

#include <algorithm>
#include <utility>

#include "NkLibs/Fix64/Wrapping.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "foundation/Errors.h"

namespace NkLibs {

void FrameDelayHandler::AddItem(std::shared_ptr<BaseDelayFrameData> item) {
  if (!item) throw NkBase::NullReferenceError("There is no record to count down.");
  if (std::ranges::find(_pendingItems, item) == _pendingItems.end()) _pendingItems.push_back(std::move(item));
}

void FrameDelayHandler::FixUpdate() {
  NkBase::FirstError errors;
  errors.Catch([&] {
    for (std::size_t i = 0, count = _pendingItems.size(); i < count; ++i) {
      const Record& item = _pendingItems.at(i);
      item->frame = Wrapping::Add(item->frame, 1);
      item->delay = Wrapping::Subtract(item->delay, 1);
      // A delay of 2 goes to 1, 0, then -1, so the call comes on the third tick.
      if (item->delay < 0) Run(item, errors);
    }
  });
  errors.Catch([this] { ReleaseFinished(); });
  errors.Rethrow();
}

// Takes the record by value, since the call may add records or clear the list and so invalidate
// the caller's reference.
void FrameDelayHandler::Run(Record item, NkBase::FirstError& errors) {
  const std::uint32_t releasesBefore = _releases;
  errors.Catch([&] { item->Callback(); });
  // A record that the call has returned may be serving a new emit by now.
  if (_releases != releasesBefore) return;
  if (item->frame < item->total) {
    item->delay = item->Interval();
  } else {
    _toRemoveItems.Enqueue(std::move(item));
  }
}

void FrameDelayHandler::ReleaseFinished() {
  while (!_toRemoveItems.Empty()) {
    Record item = _toRemoveItems.Dequeue();
    // A record that is no longer pending is skipped, so it is not released again here.
    if (std::erase(_pendingItems, item) == 0) continue;
    ++_releases;
    NkAllocator::Release(std::move(item));
  }
}

void FrameDelayHandler::Clear() {
  ++_releases;
  _toRemoveItems.Clear();
  // Taken first: an argument's destructor may emit. The emptied list is then put back for its capacity.
  std::vector<Record> items = std::exchange(_pendingItems, {});
  for (Record& item : items) NkAllocator::Release(std::move(item));
  items.clear();
  if (_pendingItems.empty()) _pendingItems = std::move(items);
}

}  // namespace NkLibs
