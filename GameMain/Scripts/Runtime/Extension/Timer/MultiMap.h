#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace FrameworkExtensions::Timer {

/// Lists of values under sorted keys. A list keeps the order in which its values were added, and is never
/// empty.
template <class T, class K>
class MultiMap {
 public:
  void Add(const T& t, K k) { m_Lists[t].push_back(std::move(k)); }

  /// Removes the first such value of the key, and says whether there was one.
  bool Remove(const T& t, const K& k) {
    const auto entry = m_Lists.find(t);
    if (entry == m_Lists.end()) return false;
    std::vector<K>& list = entry->second;
    const auto found = std::find(list.begin(), list.end(), k);
    if (found == list.end()) return false;
    list.erase(found);
    if (list.empty()) m_Lists.erase(entry);
    return true;
  }

  /// Removes the key with all its values.
  bool Remove(const T& t) { return m_Lists.erase(t) > 0; }

  /// Empty for an absent key. Valid until the map is changed.
  const std::vector<K>& operator[](const T& t) const {
    const auto entry = m_Lists.find(t);
    return entry == m_Lists.end() ? m_Empty : entry->second;
  }

  std::vector<K> GetAll(const T& t) const { return (*this)[t]; }

  /// The key's first value, or K's default.
  K GetOne(const T& t) const {
    const std::vector<K>& list = (*this)[t];
    return list.empty() ? K() : list.front();
  }

  bool Contains(const T& t, const K& k) const {
    const std::vector<K>& list = (*this)[t];
    return std::find(list.begin(), list.end(), k) != list.end();
  }

  /// The number of keys.
  std::size_t Count() const { return m_Lists.size(); }
  bool Empty() const { return m_Lists.empty(); }

  /// Pairs of a key and its list, in ascending order.
  auto begin() const { return m_Lists.begin(); }
  auto end() const { return m_Lists.end(); }

 private:
  std::map<T, std::vector<K>> m_Lists;
  std::vector<K> m_Empty;
};

}  // namespace FrameworkExtensions::Timer
