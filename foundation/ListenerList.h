#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"

namespace NkBase {
namespace Detail {

/// shared_ptr and weak_ptr, whose copies allocate nothing.
template <class T>
inline constexpr bool IS_SHARED_POINTER = false;
template <class T>
inline constexpr bool IS_SHARED_POINTER<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool IS_SHARED_POINTER<std::weak_ptr<T>> = true;

}  // namespace Detail

/// Delegates that are called together, in the order they were added.
///
/// Copies share one immutable sequence, and Add and Remove replace it, so neither a copy nor a running call
/// sees the change. Copying and calling allocate nothing. The share count is not atomic: a list and its
/// copies stay on one thread (see SharedListenerList).
template <class... Args>
class ListenerList {
 public:
  using Listener = Action<Args...>;

  ListenerList() = default;
  ListenerList(const ListenerList& other) noexcept : m_Sequence(other.m_Sequence) {
    if (m_Sequence) ++m_Sequence->owners;
  }
  ListenerList(ListenerList&& other) noexcept : m_Sequence(std::exchange(other.m_Sequence, nullptr)) {}
  ListenerList& operator=(ListenerList other) noexcept {
    std::swap(m_Sequence, other.m_Sequence);
    return *this;
  }
  ~ListenerList() {
    if (m_Sequence && --m_Sequence->owners == 0) Free(m_Sequence);
  }

  /// A listener added twice is called twice. An empty delegate is ignored.
  void Add(Listener listener) {
    if (!listener) return;
    std::vector<Listener> listeners = Listeners();
    listeners.push_back(std::move(listener));
    Replace(std::move(listeners));
  }

  /// Removes the listener's last occurrence, and says whether there was one.
  bool Remove(const Listener& listener) {
    std::vector<Listener> listeners = Listeners();
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last == listeners.rend()) return false;
    listeners.erase(std::next(last).base());
    Replace(std::move(listeners));
    return true;
  }

  bool Contains(const Listener& listener) const {
    if (!m_Sequence) return false;
    const std::vector<Listener>& listeners = m_Sequence->listeners;
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
  }

  bool Empty() const { return m_Sequence == nullptr; }

  /// A listener may change or destroy this list. An error that one raises ends the call.
  ///
  /// Numbers, enumerations, pointers, shared pointers and small plain structs are copied first, so every
  /// listener gets the same values whatever an earlier one does to their source. Every other class reaches
  /// the listeners by reference: they get the caller's own object, derived class and address included.
  void operator()(Detail::Param<Args>... args) const {
    if (m_Sequence) ListenerList(*this).CallEach(static_cast<Pinned<Args>>(args)...);
  }

 private:
  struct Sequence {
    std::vector<Listener> listeners;
    std::size_t owners = 1;
  };

  /// Up to four words, trivially copyable, and so without virtual functions: a copy that a listener cannot
  /// tell from the original but by its address.
  template <class T>
  static constexpr bool IS_PLAIN_VALUE = std::is_trivially_copyable_v<T> && std::is_copy_constructible_v<T> &&
                                         // T may well be a pointer: its own size is what counts.
                                         // NOLINTNEXTLINE(bugprone-sizeof-expression)
                                         sizeof(T) <= 4 * sizeof(std::size_t);

  template <class T>
  using Pinned = std::conditional_t<IS_PLAIN_VALUE<T> || Detail::IS_SHARED_POINTER<T>, T, Detail::Param<T>>;

  void CallEach(Detail::Param<Args>... args) const {
    for (const Listener& listener : m_Sequence->listeners) listener.m_Thunk(listener.m_Target, args...);
  }

  [[gnu::noinline]] static void Free(Sequence* sequence) { delete sequence; }

  std::vector<Listener> Listeners() const {
    return m_Sequence ? m_Sequence->listeners : std::vector<Listener>();
  }

  void Replace(std::vector<Listener> listeners) {
    ListenerList next;
    if (!listeners.empty()) next.m_Sequence = new Sequence{std::move(listeners)};
    *this = std::move(next);
  }

  Sequence* m_Sequence = nullptr;  // null when there are no listeners
};

}  // namespace NkBase
