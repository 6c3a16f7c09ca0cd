#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace NkLibs {

/// A set of object addresses, none of them null. It cannot be walked, so no result depends on an address.
///
/// Removal leaves no tombstones, which the general flat sets purge by reallocating: this one allocates only
/// to pass its largest size so far.
class IdentitySet {
 public:
  bool Contains(const void* object) const { return m_Slots[Find(object)] != nullptr; }

  /// False when it was there already.
  bool Add(const void* object) {
    if (m_Count > m_Mask / SLOTS_PER_ENTRY) Grow();
    const void*& slot = m_Slots[Find(object)];
    if (slot) return false;
    slot = object;
    ++m_Count;
    return true;
  }

  void Remove(const void* object) {
    std::size_t hole = Find(object);
    if (!m_Slots[hole]) return;
    --m_Count;
    // Closes the hole with each later entry whose search passes through it.
    for (std::size_t i = Wrap(hole + 1); m_Slots[i]; i = Wrap(i + 1)) {
      if (Wrap(i - Home(m_Slots[i])) < Wrap(i - hole)) continue;
      m_Slots[hole] = m_Slots[i];
      hole = i;
    }
    m_Slots[hole] = nullptr;
  }

 private:
  static constexpr std::size_t FIRST_CAPACITY = 8;
  static constexpr std::size_t SLOTS_PER_ENTRY = 4;  // at least, which keeps the runs short
  static constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;

  std::size_t Wrap(std::size_t position) const { return position & m_Mask; }
  std::size_t Home(const void* object) const {
    // Fibonacci hashing: the high bits of the product, scaled to the table.
    const std::uint64_t high = (reinterpret_cast<std::uintptr_t>(object) * GOLDEN_RATIO) >> 32;
    return (high * (m_Mask + 1)) >> 32;
  }

  /// The object's slot, or the empty one where it would go.
  std::size_t Find(const void* object) const {
    std::size_t i = Home(object);
    while (m_Slots[i] && m_Slots[i] != object) i = Wrap(i + 1);
    return i;
  }

  void Grow();

  std::vector<const void*> m_Slots = std::vector<const void*>(FIRST_CAPACITY);  // a power of two of them
  std::size_t m_Mask = FIRST_CAPACITY - 1;
  std::size_t m_Count = 0;
};

}  // namespace NkLibs
