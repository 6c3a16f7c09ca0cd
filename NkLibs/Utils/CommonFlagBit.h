#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace NkLibs {

/// A word of flags addressed by bit indexes, which are taken modulo 32.
class CommonFlagBit final {
 public:
  CommonFlagBit() = default;
  explicit CommonFlagBit(std::int32_t type) : flag(GetBit(type)) {}

  /// The mask of an index.
  static constexpr std::int32_t GetBit(std::int32_t bit) {
    return static_cast<std::int32_t>(1u << (bit & 31));
  }

  /// Whether any of the bits is set.
  bool HasFlag(std::int32_t value) const { return (flag & GetBit(value)) != 0; }
  bool HasFlag(std::span<const std::int32_t> types) const { return (flag & Union(types)) != 0; }

  /// Whether all of the bits are set. The first form takes a mask, not an index.
  bool CoverFlag(std::int32_t bit) const { return (flag & bit) == bit; }
  bool CoverFlag(std::span<const std::int32_t> types) const { return CoverFlag(Union(types)); }

  void SetFlag(std::span<const std::int32_t> types) { flag |= Union(types); }
  void Clear(std::int32_t type) { flag &= ~GetBit(type); }
  void ClearAll() { flag = 0; }

  std::int32_t GetFlag() const { return flag; }

  /// The index of each set bit but bit 31.
  std::vector<std::int32_t> GetValues() const {
    std::vector<std::int32_t> values;
    for (std::int32_t i = 0; i < 31; ++i) {
      if (HasFlag(i)) values.push_back(i);
    }
    return values;
  }

 private:
  static std::int32_t Union(std::span<const std::int32_t> indexes) {
    std::int32_t mask = 0;
    for (const std::int32_t index : indexes) mask |= GetBit(index);
    return mask;
  }

  std::int32_t flag = 0;
};

}  // namespace NkLibs
