#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/Errors.h"

namespace NkBase {

/// A first-in first-out queue in a ring. Unlike std::queue it allocates only to pass its largest size so far.
template <class T>
class Queue {
 public:
  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;
  /// Leaves `other` empty.
  Queue(Queue&& other) noexcept
      : m_Ring(std::move(other.m_Ring)),
        m_Head(std::exchange(other.m_Head, 0)),
        m_Count(std::exchange(other.m_Count, 0)) {}
  Queue& operator=(Queue&& other) noexcept {
    Queue taken(std::move(other));
    std::swap(m_Ring, taken.m_Ring);
    std::swap(m_Head, taken.m_Head);
    std::swap(m_Count, taken.m_Count);
    return *this;
  }

  std::size_t Count() const { return m_Count; }
  bool Empty() const { return m_Count == 0; }

  void Enqueue(const T& item) { Enqueue(T(item)); }  // a copy first, as the item may be one of the queue's
  void Enqueue(T&& item) {
    if (m_Count == m_Ring.size()) Grow();
    m_Ring[Wrap(m_Head + m_Count++)] = std::move(item);
  }

  /// These give the oldest item, and throw InvalidOperationError when the queue is empty.
  const T& Peek() const {
    if (Empty()) ThrowEmpty();
    return m_Ring[m_Head];
  }
  T Dequeue() {
    if (Empty()) ThrowEmpty();
    --m_Count;
    return std::exchange(m_Ring[std::exchange(m_Head, Wrap(m_Head + 1))], T());
  }

  void Clear() {
    while (!Empty()) Dequeue();
  }

 private:
  static constexpr std::size_t FIRST_CAPACITY = 8;

  [[noreturn]] static void ThrowEmpty() { throw InvalidOperationError("Queue empty."); }

  std::size_t Wrap(std::size_t position) const { return position & (m_Ring.size() - 1); }

  [[gnu::noinline]] void Grow() {
    std::vector<T> ring(std::max(FIRST_CAPACITY, 2 * m_Ring.size()));
    for (std::size_t i = 0; i < m_Count; ++i) ring[i] = std::move(m_Ring[Wrap(m_Head + i)]);
    m_Ring = std::move(ring);
    m_Head = 0;
  }

  std::vector<T> m_Ring;  // its size is a power of two
  std::size_t m_Head = 0;
  std::size_t m_Count = 0;
};

}  // namespace NkBase
