#pragma once

#include <cstddef>
#include <functional>

namespace NkBase {

/// Derive std::hash<T> from this for a type that has GetHashCode().
struct HashByCode {
  template <class T>
  std::size_t operator()(const T& value) const noexcept {
    return static_cast<std::size_t>(value.GetHashCode());
  }
};

}  // namespace NkBase
