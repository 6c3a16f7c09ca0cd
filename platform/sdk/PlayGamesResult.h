/*
 * Answer records that build on one another by inheritance, so code that takes a PlayGamesResult
 * can read success and message from an achievement, increment or unlocked-list answer alike.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the device's game services answer.
namespace NkPlatform {

struct PlayGamesResult {
  bool success = false;
  std::string message;
};

struct PlayGamesAchievementResult : PlayGamesResult {
  std::string achievementId;
};

struct PlayGamesIncrementAchievementResult : PlayGamesAchievementResult {
  std::int32_t steps = 0;
};

struct PlayGamesAchievementInfo {
  std::string achievementId;
  std::string name;
};

struct PlayGamesUnlockedAchievementsResult : PlayGamesResult {
  std::vector<PlayGamesAchievementInfo> achievements;
};

}  // namespace NkPlatform
