#include "NkLibs/Pool/NkAllocator.h"

namespace NkLibs {

ObjectAllocator& NkAllocator::Allocator() {
  // Never destroyed: other statics may release objects while the process ends.
  static auto& s_Allocator = *new ObjectAllocator();
  return s_Allocator;
}

}  // namespace NkLibs
