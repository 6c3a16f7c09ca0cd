#pragma once

#include <string>
#include <vector>

#include "platform/agents/PellAndroidAgentBase.h"

namespace Rv3::SDK {

/// The oversea channel's agent. An initialisation that fails is logged, and neither tried again nor answered.
class PellOverseaAndroidAccountAgent final : public PellAndroidAgentBase {
 public:
  PellOverseaAndroidAccountAgent(std::string config, std::string version);

  void PlayGamesSignIn() override;
  void UnlockAchievement(const std::string& achievementId, UnlockCallback callback) override;
  void IncrementAchievement(const std::string& achievementId, std::int32_t steps,
                            IncrementCallback callback) override;
  void LoadUnlockedAchievements(UnlockedCallback callback) override;
  void ShowAchievements(ShowCallback callback) override;

  /// Any event but "open" and "update" takes the user id as its first parameter; without one it is an
  /// out_of_range.
  void StatsEventPreSet(const std::string& eventName, const std::vector<std::string>& param) override;

 private:
  void LogInitStep(const std::string& line) const override;
  void CallInit() override;
};

}  // namespace Rv3::SDK
