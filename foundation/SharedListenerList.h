#pragma once

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "foundation/Delegate.h"

namespace NkBase {

template <class Signature>
class SharedListenerList;

/// A listener list that any thread may change or call. Listeners run outside the lock, on a copy.
template <class R, class... Args>
class SharedListenerList<R(Args...)> {
 public:
  using Listener = Delegate<R(Args...)>;

  /// An empty delegate is ignored.
  void Add(Listener listener) {
    const std::lock_guard lock(m_Mutex);
    if (listener) m_Listeners.push_back(std::move(listener));
  }

  /// Removes the listener's last occurrence, if any.
  void Remove(const Listener& listener) {
    const std::lock_guard lock(m_Mutex);
    const auto last = std::find(m_Listeners.rbegin(), m_Listeners.rend(), listener);
    if (last != m_Listeners.rend()) m_Listeners.erase(std::next(last).base());
  }

  /// Calls every listener. When they return something, gives the last one's answer, or none without any.
  auto operator()(Detail::Param<Args>... args) const {
    if constexpr (std::is_void_v<R>) {
      for (const Listener& listener : Snapshot()) listener(args...);
    } else {
      std::optional<R> answer;
      for (const Listener& listener : Snapshot()) answer = listener(args...);
      return answer;
    }
  }

 private:
  std::vector<Listener> Snapshot() const {
    const std::lock_guard lock(m_Mutex);
    return m_Listeners;
  }

  mutable std::mutex m_Mutex;
  std::vector<Listener> m_Listeners;
};

}  // namespace NkBase
