#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "NkLibs/Define/BaseDelayFrameData.h"
#include "NkLibs/Interface/IPoolable.h"
#include "foundation/Errors.h"
#include "foundation/Queue.h"

namespace NkLibs {

/// A pooled list of delayed calls. A record goes back to NkAllocator at the end of the tick of its last run.
class FrameDelayHandler final : public IPoolable {
 public:
  void Init() {}

  /// Ignores a record that is pending already. Throws NullReferenceError for a null one.
  void AddItem(std::shared_ptr<BaseDelayFrameData> item);

  /// Counts down the records that are pending now, in the order they were added, and runs those that are due.
  ///
  /// A call that throws counts as having run. The records behind it still take their step, and the tick then
  /// raises the first error. When a call clears the handler, going on to the next record is a
  /// std::out_of_range, which ends the tick: the tick raises it unless a call has thrown before.
  void FixUpdate();

  /// Returns the records without running them.
  void Clear();
  void OnPoolRecover() override { Clear(); }

  std::int32_t Count() const { return static_cast<std::int32_t>(_pendingItems.size()); }

 private:
  using Record = std::shared_ptr<BaseDelayFrameData>;

  void Run(Record item, NkBase::FirstError& errors);
  void ReleaseFinished();

  std::vector<Record> _pendingItems;
  NkBase::Queue<Record> _toRemoveItems;  // finished in this tick, and pending until it ends
  std::uint32_t _releases = 0;           // changes whenever records go back to their pools
};

}  // namespace NkLibs
