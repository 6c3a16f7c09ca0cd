#pragma once

#include <concepts>
#include <utility>

#include "NkLibs/Fix64/Wrapping.h"

namespace FrameworkExtensions::Timer {

/// Hands out ids one after another, the first being 0 or `first`. The largest int is followed by the least,
/// so an id comes back only after 2^32 others.
class SerialIds {
 public:
  constexpr SerialIds() = default;
  constexpr explicit SerialIds(int first) : m_Next(first) {}

  constexpr int Next() { return std::exchange(m_Next, NkLibs::Wrapping::Add(m_Next, 1)); }
  /// The next id that is not `taken`, as one may still be in use when the ids come round.
  constexpr int Next(std::predicate<int> auto taken) {
    int id = Next();
    while (taken(id)) id = Next();
    return id;
  }

 private:
  int m_Next = 0;
};

}  // namespace FrameworkExtensions::Timer
