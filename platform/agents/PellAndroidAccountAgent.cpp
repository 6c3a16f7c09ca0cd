#include "platform/agents/PellAndroidAccountAgent.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace Rv3::SDK {

using NkHost::EngineLog;

namespace {

constexpr std::chrono::seconds FIRST_RETRY_DELAY{1};
constexpr std::chrono::seconds LAST_RETRY_DELAY{30};

/// Doubles with each failure in a row, up to the last.
std::chrono::seconds RetryDelay(std::int32_t failures) {
  const int doublings = std::clamp(failures - 1, 0, 5);
  return std::min(FIRST_RETRY_DELAY * (1 << doublings), LAST_RETRY_DELAY);
}

}  // namespace

PellAndroidAccountAgent::PellAndroidAccountAgent(std::string config, std::string version)
    : PellAndroidAgentBase(std::move(config), std::move(version)) {}

void PellAndroidAccountAgent::OnInitFailed() {
  PellAndroidAgentBase::OnInitFailed();
  routineHost->StartRoutine(ReInitializeAfter(RetryDelay(mInitFailures), ++mRetries));
}

NkBase::Task<> PellAndroidAccountAgent::ReInitializeAfter(std::chrono::seconds delay, std::uint32_t retry) {
  co_await NkHost::Engine::Delay(delay);
  if (retry != mRetries || mIsInitilized) co_return;
  try {
    ReInitialize();
  } catch (...) {
    // No caller hears of what a retry throws: it is a failed attempt, and the next one follows.
    EngineLog::Error(NkBase::Describe(std::current_exception()));
    CountInitFailure();
  }
}

void PellAndroidAccountAgent::StatsEventPreSet(const std::string& eventName,
                                               const std::vector<std::string>& param) {
  EngineLog::Info("StatsEventPreSet1 eventName=" + eventName);
  PellAndroidAgentBase::StatsEventPreSet(eventName, param);
}

void PellAndroidAccountAgent::LogInitStep(const std::string& line) const { EngineLog::Info(line); }

void PellAndroidAccountAgent::CallInit() {
  LogInitStep("gameVersion:" + gameVersion);
  mCustomAndroidJavaClass.Call("init", mStandardJavaObject, mConfigAsset, gameVersion);
}

}  // namespace Rv3::SDK
