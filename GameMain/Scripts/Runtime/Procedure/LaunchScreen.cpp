/*
 * Turns byte counts and fractions into what the loading screen shows, and closes the app on
 * request.
 */
#include "GameMain/Scripts/Runtime/Procedure/LaunchScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {

std::string LaunchScreen::Megabytes(std::uint64_t bytes, float atLeast) {
  // 1572864 bytes give "1.5". With `atLeast` at 0.1, 1000 bytes give "0.1" instead of "0.0".
  return NkBase::Format("{0:f1}", std::max(static_cast<float>(bytes) / (1 << 20), atLeast));
}

double LaunchScreen::Percent(float fraction) {
  const double percent = fraction * 100;
  // One third is scaled to about 3333.33, rounded to 3333 and divided again, which gives 33.33.
  return std::nearbyint(percent * 100) / 100;
}

void LaunchScreen::Quit() { Rv3::SDK::PlatformLoginManager::Instance().CloseApplication(); }

}  // namespace NkGame
