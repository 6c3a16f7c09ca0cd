#pragma once

#include "NkLibs/Interface/IProfiler.h"

namespace NkGame {

/// A profiler sink for the game logic that records nothing.
class EngineProfilerBridge final : public NkLibs::IProfiler {
 public:
  void BeginSample(std::string_view /*msg*/) override {}
  void EndSample() override {}
};

}  // namespace NkGame
