#pragma once

#include <cstdint>
#include <vector>

namespace NkLibs {

/// The battle's one random generator: the same seed and the same calls give the same numbers on every device.
/// Main thread only. While DebugConst::Log::EnableSyncFrame is set, every change of state logs a warning.
///
/// C++ leaves the order of a call's arguments and of an operator's operands open, and compilers differ in it.
/// So draw once in a statement.
class GameRandom final {
 public:
  /// Reads as the initial seed plus the running state, but sets the running state alone.
  static std::uint32_t Seed();
  static void SetSeed(std::uint32_t value);
  /// Starts the sequence of that seed, which is added to the state before every draw.
  static void SetInitalseed(std::uint32_t seed);

  /// In [0, 2^31).
  static std::uint32_t Random();
  /// In [0, range). A zero range gives 0 without a draw.
  static std::uint32_t Random(std::uint32_t range);
  /// In [min, max). When that is empty it gives max without a draw.
  static std::int32_t Random(std::int32_t min, std::int32_t max);
  static bool RandomBool();

  /// One of the elements, or T{} for none. It draws only when there is a choice.
  template <class T>
  static T Random(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[list.size() == 1 ? 0 : Random(static_cast<std::uint32_t>(list.size()))];
  }

 private:
  static std::uint32_t _initalseed;
  static std::uint32_t _seed;
  static std::int32_t _checkIndex;
};

}  // namespace NkLibs
