#pragma once

#include <array>
#include <span>

#include "NkLibs/GridPath/Cell.h"

namespace GridPath {

/// Landmarks are vertices whose distances to all others are known, and so bound the distance between any two.
struct LandmarksHelper {
  static constexpr int NUM_LANDMARKS = 16;

  /// A distance for each landmark.
  using Distances = std::array<double, NUM_LANDMARKS>;

  /// NO_PATH throughout.
  static const Distances EmptyLandMarks;

  static constexpr Distances CreateEmptyLandmarks() {
    Distances distances{};
    distances.fill(NO_PATH);
    return distances;
  }

  static Distances Clone() { return EmptyLandMarks; }

  /// Sets the first NUM_LANDMARKS entries to NO_PATH. Any other length is logged as an error; a shorter one
  /// then throws std::out_of_range.
  static void Reset(std::span<double> landmark);
};

inline constexpr LandmarksHelper::Distances LandmarksHelper::EmptyLandMarks = CreateEmptyLandmarks();

}  // namespace GridPath
