#include "NkLibs/Pool/NkAllocator.h"

namespace NkLibs {

constinit std::atomic<ObjectAllocator*> NkAllocator::s_Allocator = nullptr;

ObjectAllocator& NkAllocator::MakeAllocator() {
  // Never destroyed: other statics may release objects while the process ends.
  static auto& s_Made = *new ObjectAllocator();
  s_Allocator.store(&s_Made, std::memory_order_release);
  return s_Made;
}

}  // namespace NkLibs
