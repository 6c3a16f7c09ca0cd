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
  bool Contains(const void* object) const { return _slots[Find(object)] != nullptr; }

  /// False when it was there already.
  bool Add(const void* object) {
    if (_count > _mask / SLOTS_PER_ENTRY) Grow();
    const void*& slot = _slots[Find(object)];
    if (slot) return false;
    slot = object;
    ++_count;
    return true;
  }

  void Remove(const void* object) {
    std::size_t hole = Find(object);
    if (!_slots[hole]) return;
    --_count;
    // Closes the hole with each later entry whose search passes through it.
    for (std::size_t i = Wrap(hole + 1); _slots[i]; i = Wrap(i + 1)) {
      if (Wrap(i - Home(_slots[i])) < Wrap(i - hole)) continue;
      _slots[hole] = _slots[i];
      hole = i;
    }
    _slots[hole] = nullptr;
  }

 private:
  static constexpr std::size_t FIRST_CAPACITY = 8;
  static constexpr std::size_t SLOTS_PER_ENTRY = 4;  // at least, which keeps the runs short
  static constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;

  std::size_t Wrap(std::size_t position) const { return position & _mask; }
  std::size_t Home(const void* object) const {
    // Fibonacci hashing: the high bits of the product, scaled to the table.
    const std::uint64_t high = (reinterpret_cast<std::uintptr_t>(object) * GOLDEN_RATIO) >> 32;
    return (high * (_mask + 1)) >> 32;
  }

  /// The object's slot, or the empty one where it would go.
  std::size_t Find(const void* object) const {
    std::size_t i = Home(object);
    while (_slots[i] && _slots[i] != object) i = Wrap(i + 1);
    return i;
  }

  void Grow();

  std::vector<const void*> _slots = std::vector<const void*>(FIRST_CAPACITY);  // a power of two of them
  std::size_t _mask = FIRST_CAPACITY - 1;
  std::size_t _count = 0;
};

}  // namespace NkLibs
