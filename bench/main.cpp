// bench        lists the benchmarks
// bench NAME   prints "NAME RATIO LIMIT", and the times and counters behind it on standard error
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/Ratio.h"

namespace NkBench {
namespace {

struct Timing {
  double seconds = 0;
  benchmark::UserCounters counters;
};

class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    const Run& run = runs.front();
    if (run.error_occurred) throw std::runtime_error(run.error_message);
    timing = {run.real_accumulated_time / static_cast<double>(run.iterations), run.counters};
  }

  Timing timing;
};

Timing Measure(const Ratio& ratio, void (*side)(benchmark::State&)) {
  benchmark::ClearRegisteredBenchmarks();
  auto* registered = benchmark::RegisterBenchmark("side", side);
  if (ratio.timesItself) {
    registered->Iterations(1)->UseManualTime();
  } else {
    registered->MinTime(0.1)->UseRealTime();
  }
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  return collector.timing;
}

void Report(const Ratio& ratio) {
  struct Round {
    Timing ours, baseline;
    double Quotient() const { return ours.seconds / baseline.seconds; }
  };
  // The sides take turns, so that a change in the machine's load reaches both.
  std::vector<Round> rounds;
  for (int i = 0; i < ratio.rounds; ++i) {
    rounds.push_back({Measure(ratio, ratio.ours), Measure(ratio, ratio.baseline)});
  }
  std::ranges::sort(rounds, {}, &Round::Quotient);
  const Round& median = rounds[rounds.size() / 2];

  const std::string name(ratio.name);
  std::fprintf(stderr, "# %s: %.3g s against %.3g s", name.c_str(), median.ours.seconds,
               median.baseline.seconds);
  for (const auto& [counter, value] : median.ours.counters) {
    std::fprintf(stderr, ", %s %.3g", counter.c_str(), value.value);
  }
  std::fputc('\n', stderr);
  std::printf("%s %.3g %g\n", name.c_str(), median.Quotient(), ratio.limit);
}

}  // namespace
}  // namespace NkBench

int main(int argc, char** argv) try {
  const auto& ratios = NkBench::Ratios();
  if (argc < 2) {
    for (const auto& ratio : ratios) std::puts(std::string(ratio.name).c_str());
    return 0;
  }
  const auto ratio = std::ranges::find(ratios, std::string_view(argv[1]), &NkBench::Ratio::name);
  if (ratio == ratios.end()) throw std::invalid_argument("there is no such benchmark");

  // A game has threads. Until one has been started, the standard library skips its atomic operations.
  std::thread([] {}).join();
  NkBench::Report(*ratio);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
  return 1;
}
