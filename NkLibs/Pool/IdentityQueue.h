#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/Queue.h"

namespace NkLibs {
namespace Detail {

/// Where each object stands in a first-in first-out line, by its address, which is never null.
///
/// The front leaving touches nothing: an object keeps the place it last had, and a place in front of the line
/// is out of date. Out-of-date entries are swept out when they would crowd the table, so that it allocates
/// only to pass the largest number in line so far. It cannot be walked, so no result depends on an address.
class LineIndex {
 public:
  bool Contains(const void* object) const { return InLine(m_Slots[Find(object)]); }

  /// Unless the object is in line already, runs `enqueue` and then makes the object join at the back. Says
  /// whether it joined. When `enqueue` throws, nothing changes.
  template <class Enqueue>
  bool Join(const void* object, Enqueue&& enqueue) {
    if (m_Count > m_Mask / SLOTS_PER_ENTRY) Sweep();
    Slot& slot = m_Slots[Find(object)];
    if (InLine(slot)) return false;
    enqueue();
    m_Count += slot.object == nullptr;
    slot = {object, m_Back++};
    return true;
  }

  /// The oldest leaves.
  void Leave() { ++m_Front; }

 private:
  struct Slot {
    const void* object = nullptr;
    std::uint64_t place = 0;
  };

  static constexpr std::size_t FIRST_CAPACITY = 8;
  static constexpr std::size_t SLOTS_PER_ENTRY = 4;  // at least, which keeps the runs short
  static constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;

  bool InLine(const Slot& slot) const { return slot.object && slot.place >= m_Front; }

  std::size_t Wrap(std::size_t position) const { return position & m_Mask; }
  std::size_t Home(const void* object) const {
    // Fibonacci hashing: the high bits of the product, as many as the table needs.
    return (reinterpret_cast<std::uintptr_t>(object) * GOLDEN_RATIO) >> m_Shift;
  }

  /// The object's slot, or the empty one where it would go.
  std::size_t Find(const void* object) const {
    std::size_t i = Home(object);
    while (m_Slots[i].object && m_Slots[i].object != object) i = Wrap(i + 1);
    return i;
  }

  void Sweep();
  void Erase(std::size_t hole);
  void Grow();

  std::vector<Slot> m_Slots = std::vector<Slot>(FIRST_CAPACITY);  // a power of two of them
  std::size_t m_Mask = FIRST_CAPACITY - 1;
  int m_Shift = 64 - std::countr_zero(FIRST_CAPACITY);
  std::size_t m_Count = 0;    // entries, out of date ones included
  std::uint64_t m_Front = 0;  // the place of the oldest in line
  std::uint64_t m_Back = 0;   // the place the next to join takes
};

}  // namespace Detail

/// A first-in first-out queue that holds each object at most once, and tells at once whether it holds one.
/// Objects are told apart by the address that the caller gives with each, never null. Taking the oldest
/// costs no look-up.
template <class T>
class IdentityQueue {
 public:
  std::size_t Count() const { return m_Line.Count(); }
  bool Empty() const { return m_Line.Empty(); }
  bool Contains(const void* object) const { return m_Index.Contains(object); }

  /// False, and nothing changes, when it holds the object already.
  bool Enqueue(T&& item, const void* object) {
    return m_Index.Join(object, [&] { m_Line.Enqueue(std::move(item)); });
  }

  /// These give the oldest, and throw InvalidOperationError when the queue is empty.
  const T& Peek() const { return m_Line.Peek(); }
  T Dequeue() {
    T item = m_Line.Dequeue();
    m_Index.Leave();
    return item;
  }

 private:
  NkBase::Queue<T> m_Line;
  Detail::LineIndex m_Index;
};

}  // namespace NkLibs
