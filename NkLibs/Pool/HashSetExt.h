#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "NkLibs/Interface/IPoolable.h"

namespace NkLibs {

/// A hash set that is walked in the order its elements were added. A change invalidates its iterators.
template <class T>
class HashSetExt final : public IPoolable {
 public:
  /// False when the element is present; it then keeps its place.
  bool Add(const T& item) {
    if (!_set.insert(item).second) return false;
    _orderList.push_back(item);
    return true;
  }

  /// False when the element is absent. Linear in the number of elements.
  bool Remove(const T& item) {
    if (_set.erase(item) == 0) return false;
    _orderList.erase(std::find(_orderList.begin(), _orderList.end(), item));
    return true;
  }

  void Clear() {
    _set.clear();
    _orderList.clear();
  }

  void OnPoolRecover() override { Clear(); }

  bool Contains(const T& item) const { return _set.contains(item); }
  std::int32_t Count() const { return static_cast<std::int32_t>(_orderList.size()); }

  /// The elements, as a range. The set is one too.
  const std::vector<T>& GetEnumerator() const { return _orderList; }
  auto begin() const { return _orderList.begin(); }
  auto end() const { return _orderList.end(); }

 private:
  boost::unordered_flat_set<T, std::hash<T>> _set;
  std::vector<T> _orderList;
};

}  // namespace NkLibs
