#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

#include "NkLibs/Pool/NkAllocator.h"

namespace NkLibs {

/// A word of flags addressed by masks. The enumeration T only tells one kind of word from another.
template <class T>
class FlagBit final {
 public:
  FlagBit() = default;
  explicit FlagBit(std::int32_t type) : flag(type) {}

  /// Whether any bit of the masks is set.
  bool HasFlag(std::int32_t bit) const { return (flag & bit) != 0; }
  bool HasFlag(std::span<const std::int32_t> types) const { return HasFlag(Union(types)); }

  /// Whether every bit of the masks is set.
  bool CoverFlag(std::int32_t bit) const { return (flag & bit) == bit; }
  bool CoverFlag(std::span<const std::int32_t> types) const { return CoverFlag(Union(types)); }

  void SetFlag(std::int32_t bit) { flag |= bit; }
  void SetFlag(std::span<const std::int32_t> types) { SetFlag(Union(types)); }
  void Merge(const FlagBit& bit) { SetFlag(bit.flag); }
  void Clear(std::int32_t bit) { flag &= ~bit; }
  void ClearAll() { flag = 0; }

  std::int32_t GetFlag() const { return flag; }

  /// Writes this word into `clone`.
  void Copy(FlagBit& clone) const { clone.flag = flag; }

  /// A mask for each set bit but bit 31. The list is one of NkAllocator's temporary objects: read it at once.
  std::shared_ptr<std::vector<std::int32_t>> GetValues() const {
    auto values = NkAllocator::AllocTemp<std::vector<std::int32_t>>();
    for (int i = 0; i < 31; ++i) {
      if (HasFlag(1 << i)) values->push_back(1 << i);
    }
    return values;
  }

 private:
  static std::int32_t Union(std::span<const std::int32_t> masks) {
    return std::accumulate(masks.begin(), masks.end(), 0, std::bit_or());
  }

  std::int32_t flag = 0;
};

}  // namespace NkLibs
