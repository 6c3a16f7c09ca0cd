#pragma once

#include <memory>

#include "NkLibs/Define/BaseFrameData.h"
#include "NkLibs/Define/CallRecord.h"
#include "foundation/Queue.h"

namespace NkLibs {

/// One emit of a FrameEvent.
template <class... Args>
class FrameData final : public CallRecord<BaseFrameData, Args...> {
 public:
  void Callback() override { this->CallWith(this->TieArgs()); }
};

/// For game logic. The kit does not use it.
struct FrameDataList final {
  NkBase::Queue<std::shared_ptr<BaseFrameData>> queue;
};

}  // namespace NkLibs
