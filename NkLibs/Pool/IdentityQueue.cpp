#include "NkLibs/Pool/IdentityQueue.h"

namespace NkLibs::Detail {

void LineIndex::Sweep() {
  // Erase moves an entry to slot i or to one not yet visited, or else from one already visited, which holds
  // an entry in line. So every out-of-date entry is met.
  for (std::size_t i = 0; i <= m_Mask; ++i) {
    while (m_Slots[i].object && !InLine(m_Slots[i])) Erase(i);
  }
  if (m_Count > m_Mask / (2 * SLOTS_PER_ENTRY)) Grow();
}

void LineIndex::Erase(std::size_t hole) {
  --m_Count;
  // Closes the hole with each later entry whose search passes through it.
  for (std::size_t i = Wrap(hole + 1); m_Slots[i].object; i = Wrap(i + 1)) {
    if (Wrap(i - Home(m_Slots[i].object)) < Wrap(i - hole)) continue;
    m_Slots[hole] = m_Slots[i];
    hole = i;
  }
  m_Slots[hole] = {};
}

void LineIndex::Grow() {
  const auto old = std::exchange(m_Slots, std::vector<Slot>(2 * m_Slots.size()));
  m_Mask = m_Slots.size() - 1;
  --m_Shift;
  for (const Slot& slot : old) {
    if (slot.object) m_Slots[Find(slot.object)] = slot;
  }
}

}  // namespace NkLibs::Detail
