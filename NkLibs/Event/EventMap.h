#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "NkLibs/Event/AnyListeners.h"

namespace NkLibs {

/// The listeners of each id of a bus. Enumerations mostly count up from 0, so small ids index an array and
/// only the others are hashed. Adding an id invalidates pointers to entries.
template <class TE>
class EventMap {
 public:
  /// Null when the id has no entry.
  AnyListeners* Find(TE id) {
    const auto index = static_cast<std::size_t>(id);
    if (index < m_Small.size()) [[likely]]
      return m_Small[index] ? &*m_Small[index] : nullptr;
    return FindOther(id);
  }

  /// Adds an empty entry when the id has none.
  AnyListeners& operator[](TE id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= SMALL_IDS) return m_Others[id];
    if (index >= m_Small.size()) m_Small.resize(index + 1);
    return m_Small[index] ? *m_Small[index] : m_Small[index].emplace();
  }

  /// These destroy the listeners last, since what they captured may use the bus as it goes.
  void Remove(TE id) {
    if (const auto index = static_cast<std::size_t>(id); index < m_Small.size()) {
      const auto dropped = std::exchange(m_Small[index], std::nullopt);
    } else {
      const auto dropped = m_Others.extract(id);
    }
  }
  void Clear() { const EventMap dropped = std::exchange(*this, {}); }

 private:
  static constexpr std::size_t SMALL_IDS = 256;

  [[gnu::noinline]] AnyListeners* FindOther(TE id) {
    const auto entry = m_Others.find(id);
    return entry == m_Others.end() ? nullptr : &entry->second;
  }

  std::vector<std::optional<AnyListeners>> m_Small;
  std::unordered_map<TE, AnyListeners> m_Others;
};

}  // namespace NkLibs
