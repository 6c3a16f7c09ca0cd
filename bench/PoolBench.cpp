#include <array>
#include <cstdint>
#include <memory>

#include "NkLibs/Pool/NkAllocator.h"
#include "bench/Ratio.h"

namespace NkBench {
namespace {

using NkLibs::NkAllocator;

struct Poolable : NkLibs::IPoolable {
  void OnPoolRecover() override { fields = {}; }

  std::array<std::int64_t, 7> fields{};
};
static_assert(sizeof(Poolable) == 64);

void AllocAndRelease(benchmark::State& state) {
  const auto pool = std::make_shared<NkLibs::BasePool<Poolable>>();
  pool->Init(0, 16);
  const auto pools = std::make_shared<NkLibs::PoolDictionary>();
  pools->Add(typeid(Poolable), pool);
  NkAllocator::Init(pools);
  for (auto _ : state) {
    auto object = NkAllocator::Alloc<Poolable>();
    benchmark::DoNotOptimize(object.get());
    NkAllocator::Release(std::move(object));
  }
}

void MakeShared(benchmark::State& state) {
  for (auto _ : state) {
    const auto object = std::make_shared<Poolable>();
    benchmark::DoNotOptimize(object.get());
  }
}

const Registration POOL({"pool", 1.0, AllocAndRelease, MakeShared});

}  // namespace
}  // namespace NkBench
