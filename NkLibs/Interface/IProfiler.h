#pragma once

#include <string_view>

namespace NkLibs {

/// Marks stretches of game logic for the host's profiler.
class IProfiler {
 public:
  virtual ~IProfiler() = default;

  virtual void BeginSample(std::string_view msg) = 0;
  virtual void EndSample() = 0;
};

}  // namespace NkLibs
