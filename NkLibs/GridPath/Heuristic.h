#pragma once

#include <algorithm>

#include "NkLibs/GridPath/Vertex.h"

namespace GridPath {

/// The estimate that guides a search of the Graph.
struct Heuristic {
  /// Among equally good vertices this favours the one nearest the target. On paths of under a million cells
  /// it adds less than one, so the path found is still a shortest.
  static constexpr double TIE_BREAK = 1 + 0x1p-20;

  /// The best lower bound of the distance from `node` to (tx, ty), times TIE_BREAK. `tdist` holds that
  /// point's distances to the landmarks.
  static double Run(const LandmarksHelper::Distances& tdist, int tx, int ty, const Vertex& node) {
    double bound = node.DistanceTo(tx, ty);
    for (int i = 0; i < LandmarksHelper::NUM_LANDMARKS; ++i) {
      bound = std::max(bound, tdist[i] - node.Landmark[i]);
    }
    return bound * TIE_BREAK;
  }
};

}  // namespace GridPath
