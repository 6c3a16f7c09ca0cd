#pragma once

#include <chrono>

namespace NkHost {

/// How long the package system may keep the main thread in one frame. It is real time, counted from the
/// frame's first question, so the first piece of work in a frame always gets its turn.
class FrameBudget {
 public:
  static void Set(std::chrono::milliseconds perFrame);

  /// Ask before each piece of work, and wait for the next frame when it is.
  static bool IsSpent();
};

}  // namespace NkHost
