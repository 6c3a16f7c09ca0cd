#pragma once

#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace NkBench {

/// A benchmark is our time over a baseline's, so that its limit holds on any machine.
struct Ratio {
  std::string_view name;
  double limit;
  void (*ours)(benchmark::State&);
  void (*baseline)(benchmark::State&);
  int rounds = 9;
  /// For long operations: each side runs once a round and reports its time with State::SetIterationTime.
  bool timesItself = false;
};

inline std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

/// Define one at namespace scope to add a benchmark.
struct Registration {
  explicit Registration(const Ratio& ratio) { Ratios().push_back(ratio); }
};

}  // namespace NkBench
