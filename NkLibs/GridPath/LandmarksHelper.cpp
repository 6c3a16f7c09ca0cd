/*
 * Overwrites the front of a span with the shared NO_PATH array, checking the length first so that
 * a short span stays untouched.
 */
#include "NkLibs/GridPath/LandmarksHelper.h"

#include <algorithm>
#include <stdexcept>

#include "NkLibs/Bridge/GameLog.h"

namespace GridPath {

void LandmarksHelper::Reset(std::span<double> landmark) {
  if (landmark.size() != NUM_LANDMARKS) NkLibs::GameLog::Error("Invalid landmark array to reset!");
  if (landmark.size() < NUM_LANDMARKS) throw std::out_of_range("The landmark array is too short.");
  std::ranges::copy(EmptyLandMarks, landmark.begin());
}

}  // namespace GridPath
