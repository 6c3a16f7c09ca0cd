/*
 * Times a game frame with 100,000 timers pending against one with ten, none of them due.
 */
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"
#include "bench/BenchGame.h"
#include "bench/Ratio.h"

namespace NkBench {
namespace {

template <int Pending>
void StepWithNoneDue(benchmark::State& state) {
  constexpr std::int64_t A_YEAR = 365LL * 24 * 60 * 60 * 1000;
  BenchGame game;
  for (int i = 0; i < Pending; ++i) {
    // The added index gives each timer a different delay, all of them a year or more.
    NkGame::GameModule::Timer()->AddOnceTimer(A_YEAR + i,
                                              [&state] { state.SkipWithError("a timer came due"); });
  }
  for (auto _ : state) game.Step();
}

const Registration TIMERS({"timers", 1.5, StepWithNoneDue<100'000>, StepWithNoneDue<10>});

}  // namespace
}  // namespace NkBench
