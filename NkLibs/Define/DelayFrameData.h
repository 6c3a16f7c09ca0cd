#pragma once

#include <memory>
#include <tuple>

#include "NkLibs/Define/BaseDelayFrameData.h"
#include "NkLibs/Define/CallRecord.h"
#include "foundation/Queue.h"

namespace NkLibs {

/// One emit of a FrameDelayEvent.
template <class... Args>
class DelayFrameData final : public CallRecord<BaseDelayFrameData, Args...> {
 public:
  /// The listener gets a copy of the arguments, since by clearing its own id it resets this record.
  void Callback() override { this->CallWith(std::make_from_tuple<std::tuple<Args...>>(this->TieArgs())); }
};

/// For game logic. The kit does not use it.
struct DelayFrameDataList final {
  NkBase::Queue<std::shared_ptr<BaseDelayFrameData>> queue;
};

}  // namespace NkLibs
