#include "host/packages/FrameBudget.h"

#include "host/engine/Engine.h"

namespace NkHost {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds s_PerFrame{30};
std::int64_t s_Frame = -1;
Clock::time_point s_FirstAsked;

}  // namespace

void FrameBudget::Set(std::chrono::milliseconds perFrame) {
  s_PerFrame = perFrame;
  s_Frame = -1;
}

bool FrameBudget::IsSpent() {
  const std::int64_t frame = Engine::Clock().FrameCount();
  if (std::exchange(s_Frame, frame) == frame) return Clock::now() - s_FirstAsked >= s_PerFrame;
  s_FirstAsked = Clock::now();
  return false;
}

}  // namespace NkHost
