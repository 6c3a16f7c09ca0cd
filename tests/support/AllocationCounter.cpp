#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NK_SANITIZER_ALLOCATES
#endif
#endif

namespace {

constinit thread_local std::size_t s_Allocations = 0;

}  // namespace

#ifdef NK_SANITIZER_ALLOCATES

// A sanitizer keeps its own operator new, and with it its checks. Its hook sees malloc too.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++s_Allocations; }

#else

// The array and nothrow forms go through these.
void* operator new(std::size_t size) {
  ++s_Allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

namespace NkTest {

AllocationCounter::AllocationCounter() : m_Start(s_Allocations) {}

std::size_t AllocationCounter::Count() const { return s_Allocations - m_Start; }

}  // namespace NkTest
