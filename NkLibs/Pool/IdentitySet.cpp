#include "NkLibs/Pool/IdentitySet.h"

#include <utility>

namespace NkLibs {

void IdentitySet::Grow() {
  const auto old = std::exchange(_slots, std::vector<const void*>(2 * _slots.size()));
  _mask = _slots.size() - 1;
  for (const void* object : old) {
    if (object) _slots[Find(object)] = object;
  }
}

}  // namespace NkLibs
