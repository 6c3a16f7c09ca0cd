/*
 * Doubles the set's table and places each address anew, as its home slot depends on the size.
 */
#include "NkLibs/Pool/IdentitySet.h"

#include <utility>

namespace NkLibs {

void IdentitySet::Grow() {
  const auto old = std::exchange(m_Slots, std::vector<const void*>(2 * m_Slots.size()));
  m_Mask = m_Slots.size() - 1;
  for (const void* object : old) {
    if (object) m_Slots[Find(object)] = object;
  }
}

}  // namespace NkLibs
