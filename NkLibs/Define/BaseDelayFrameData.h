#pragma once

#include <cstdint>

#include "NkLibs/Define/DelayInfo.h"
#include "NkLibs/Interface/IPoolable.h"

namespace NkLibs {

/// A call that a FrameDelayHandler counts down.
class BaseDelayFrameData : public IPoolable {
 public:
  void Init(DelayInfo data) {
    frame = delay = _interval = data.delay;
    total = data.loop ? data.total : 0;
  }

  virtual void Callback() {}
  void OnPoolRecover() override { Init({}); }

  /// The delay that follows each run.
  std::int32_t Interval() const { return _interval; }
  void SetInterval(std::int32_t interval) { _interval = interval; }

  std::int32_t frame = 0;  ///< Counts the ticks, starting from the delay and not from 0.
  std::int32_t delay = 0;  ///< The ticks still to wait.
  std::int32_t total = 0;  ///< After a run, the call is armed again while `frame` is below this.

 private:
  std::int32_t _interval = 0;
};

}  // namespace NkLibs
