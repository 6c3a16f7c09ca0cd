/*
 * Compares the cost of an emit on BaseEventMgr with that of a hash map of std::function lists.
 * Both sides run the same loop, which registers the same listeners through an add callable and
 * then emits to one id after another.
 */
#include <functional>
#include <unordered_map>
#include <vector>

#include "NkLibs/Define/ENkEventId.h"
#include "NkLibs/Event/BaseEventMgr.h"
#include "bench/Ratio.h"

namespace NkBench {
namespace {

using NkLibs::ENkEventId;

constexpr int IDS = 40;
constexpr int LISTENERS = 4;

template <class Add, class Emit>
void EmitToEachIdInTurn(benchmark::State& state, Add add, Emit emit) {
  // Unsigned, so that long runs wrap harmlessly. The listeners keep references to these sums, so
  // nothing may emit after this function returns.
  unsigned sums[LISTENERS] = {};
  for (int id = 0; id < IDS; ++id) {
    for (unsigned& sum : sums) add(ENkEventId{id}, [&sum](int value) { sum += value; });
  }
  int id = 0;
  for (auto _ : state) {
    emit(ENkEventId{id}, id);
    // Goes from 39 back to 0 without a division in the timed loop.
    if (++id == IDS) id = 0;
  }
  // Keeps the compiler from dropping the listeners' additions as unused.
  benchmark::DoNotOptimize(sums);
}

void Bus(benchmark::State& state) {
  NkLibs::BaseEventMgr<ENkEventId> bus;
  EmitToEachIdInTurn(
      state, [&](ENkEventId id, auto listener) { bus.AddListener(id, listener); },
      [&](ENkEventId id, int value) { bus.Emit(id, value); });
}

void MapOfFunctions(benchmark::State& state) {
  std::unordered_map<ENkEventId, std::vector<std::function<void(int)>>> listeners;
  EmitToEachIdInTurn(
      state, [&](ENkEventId id, auto listener) { listeners[id].push_back(listener); },
      [&](ENkEventId id, int value) {
        // Unlike operator[], find adds no entry for an id without listeners.
        const auto entry = listeners.find(id);
        if (entry == listeners.end()) return;
        for (const auto& listener : entry->second) listener(value);
      });
}

const Registration EMIT({"emit", 1.3, Bus, MapOfFunctions});

}  // namespace
}  // namespace NkBench
