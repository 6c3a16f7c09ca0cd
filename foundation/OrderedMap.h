#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "foundation/Errors.h"

namespace NkBase {

/// A hash map that is walked in the order its keys were added. Removing is linear in its size. Adding and
/// removing invalidate iterators and pointers to values. A removed value is destroyed last, so its destructor
/// may use the map.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  /// How many entries come before the key's.
  std::optional<std::size_t> PositionOf(const Key& key) const {
    const auto found = m_Positions.find(key);
    return found == m_Positions.end() ? std::nullopt : std::optional(found->second);
  }
  const Entry& EntryAt(std::size_t position) const { return m_Entries.at(position); }

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto position = PositionOf(key);
    return position ? &m_Entries[*position].second : nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool Contains(const Key& key) const { return m_Positions.contains(key); }
  std::size_t Count() const { return m_Entries.size(); }
  bool Empty() const { return m_Entries.empty(); }

  /// Throws DuplicateKeyError when the key is present.
  Value& Add(Key key, Value value) {
    if (Contains(key)) throw DuplicateKeyError("An item with the same key has already been added.");
    Entry& entry = m_Entries.emplace_back(std::move(key), std::move(value));
    m_Positions.emplace(entry.first, m_Entries.size() - 1);
    return entry.second;
  }

  /// Adds a default value when the key is absent. A key that is present keeps its place.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : Add(key, Value());
  }

  /// Says whether the key was present.
  bool Remove(const Key& key) {
    const auto found = m_Positions.find(key);
    if (found == m_Positions.end()) return false;
    const std::size_t removed = found->second;
    m_Positions.erase(found);
    for (auto& [other, position] : m_Positions) position -= position > removed;
    [[maybe_unused]] const Entry dropped = std::move(m_Entries[removed]);
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(removed));
    return true;
  }

  void Clear() {
    m_Positions.clear();
    const std::vector<Entry> dropped = std::exchange(m_Entries, {});
  }

  /// Values are changed through Find or operator[].
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

 private:
  std::vector<Entry> m_Entries;
  boost::unordered_flat_map<Key, std::size_t, std::hash<Key>> m_Positions;
};

}  // namespace NkBase
