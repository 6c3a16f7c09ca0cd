/*
 * Times taking and returning objects through the allocator against std::make_shared, first for a
 * 64-byte object, then for a list while many temporaries are on loan. Both allocator benchmarks
 * install a pool dictionary of their own before the first allocation, so neither depends on what
 * ran earlier.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "NkLibs/Pool/NkAllocator.h"
#include "bench/Ratio.h"

namespace NkBench {
namespace {

using NkLibs::NkAllocator;

struct Poolable : NkLibs::IPoolable {
  void OnPoolRecover() override { fields = {}; }

  std::array<std::int64_t, 7> fields{};
};
// Seven 8-byte fields make 56 bytes, which leaves 8 for the virtual table pointer that comes with
// IPoolable.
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

using List = std::vector<std::int32_t>;

/// A list taken and returned while the allocator lends thousands of objects until its next update, a third
/// of them of a class with virtual functions.
void AllocAndReleaseAmongTemporaries(benchmark::State& state) {
  NkAllocator::Init(std::make_shared<NkLibs::PoolDictionary>());
  // Lends 1000 Poolable objects and 2000 lists.
  for (int i = 0; i < 3000; ++i) {
    if (i % 3 == 0) {
      NkAllocator::AllocTemp<Poolable>();
    } else {
      NkAllocator::AllocTemp<List>();
    }
  }
  // There is no update inside the loop, since it would end the loans whose effect is being
  // measured.
  for (auto _ : state) {
    auto list = NkAllocator::Alloc<List>();
    benchmark::DoNotOptimize(list.get());
    NkAllocator::Release(std::move(list));
  }
  NkAllocator::Update(0);
}

void MakeSharedList(benchmark::State& state) {
  for (auto _ : state) {
    const auto list = std::make_shared<List>();
    benchmark::DoNotOptimize(list.get());
  }
}

// The loans may make the pool at most 1.3 times as slow as make_shared.
const Registration POOL_TEMPORARIES({"pool-temps", 1.3, AllocAndReleaseAmongTemporaries, MakeSharedList});

}  // namespace
}  // namespace NkBench
