#pragma once

#include <cstdint>

#include "NkLibs/Interface/IPoolable.h"

namespace NkLibs {

/// A call that waits in a FrameHandler.
class BaseFrameData : public IPoolable {
 public:
  virtual void Callback() {}

  void OnPoolRecover() override {
    delay = 0;
    loop = false;
  }

  /// For derived records. The queues ignore both.
  std::int32_t delay = 0;
  bool loop = false;
};

}  // namespace NkLibs
