#include "platform/agents/PellOverseaAndroidAccountAgent.h"

#include "host/framework/Log.h"

namespace Rv3::SDK {

using NkHost::Log;

PellOverseaAndroidAccountAgent::PellOverseaAndroidAccountAgent(std::string config, std::string version)
    : PellAndroidAgentBase(std::move(config), std::move(version)) {}

void PellOverseaAndroidAccountAgent::PlayGamesSignIn() {
  PellAndroidAgentBase::PlayGamesSignIn();
  mCustomAndroidJavaClass.Call("playGamesSignIn", mStandardJavaObject);
}

void PellOverseaAndroidAccountAgent::UnlockAchievement(const std::string& achievementId,
                                                       UnlockCallback callback) {
  PellAndroidAgentBase::UnlockAchievement(achievementId, std::move(callback));
  mCustomAndroidJavaClass.Call("unlockAchievement", mStandardJavaObject, achievementId);
}

void PellOverseaAndroidAccountAgent::IncrementAchievement(const std::string& achievementId,
                                                          std::int32_t steps, IncrementCallback callback) {
  PellAndroidAgentBase::IncrementAchievement(achievementId, steps, std::move(callback));
  mCustomAndroidJavaClass.Call("incrementAchievement", mStandardJavaObject, achievementId, steps);
}

void PellOverseaAndroidAccountAgent::LoadUnlockedAchievements(UnlockedCallback callback) {
  PellAndroidAgentBase::LoadUnlockedAchievements(std::move(callback));
  mCustomAndroidJavaClass.Call("loadUnlockedAchievements", mStandardJavaObject);
}

void PellOverseaAndroidAccountAgent::ShowAchievements(ShowCallback callback) {
  PellAndroidAgentBase::ShowAchievements(std::move(callback));
  mCustomAndroidJavaClass.Call("showAchievements", mStandardJavaObject);
}

void PellOverseaAndroidAccountAgent::StatsEventPreSet(const std::string& eventName,
                                                      const std::vector<std::string>& param) {
  Log::Debug("StatsEventPreSet1 eventName={0}", eventName);
  PellAndroidAgentBase::StatsEventPreSet(eventName, param);
  const bool hasUser = eventName != "open" && eventName != "update";
  const std::string values = hasUser ? JsonValue::Object({{"uid", param.at(0)}}).ToString() : "";
  Log::Debug("StatsEventPreSet2 eventName={0}, eventValuesJson={1}", eventName, values);
  mCustomAndroidJavaClass.Call("statsEventPreSet", mStandardJavaObject, eventName, values);
}

void PellOverseaAndroidAccountAgent::LogInitStep(const std::string& line) const { Log::Debug(line); }

void PellOverseaAndroidAccountAgent::CallInit() {
  mCustomAndroidJavaClass.Call("init", mStandardJavaObject, mConfigAsset);
}

}  // namespace Rv3::SDK
