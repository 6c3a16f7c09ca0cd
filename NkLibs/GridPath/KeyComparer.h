#pragma once

#include <cstdint>
#include <functional>

#include "NkLibs/GridPath/Cell.h"

namespace GridPath {

/// Orders values by int keys, the first key first. A key is a pointer to a field or to a function.
template <auto... Keys>
struct KeyComparer {
  static const KeyComparer Instance;

  /// a's key less b's, for the first key in which they differ; otherwise 0.
  template <class T>
  static constexpr std::int64_t Compare(const T& a, const T& b) {
    std::int64_t difference = 0;
    (void)((difference = Difference(std::invoke(Keys, a), std::invoke(Keys, b))) || ...);
    return difference;
  }

  template <class T>
  constexpr bool operator()(const T& a, const T& b) const {
    return Compare(a, b) < 0;
  }
};

template <auto... Keys>
const KeyComparer<Keys...> KeyComparer<Keys...>::Instance{};

}  // namespace GridPath
