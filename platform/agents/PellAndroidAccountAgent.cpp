#include "platform/agents/PellAndroidAccountAgent.h"

#include "host/engine/EngineLog.h"

namespace Rv3::SDK {

using NkHost::EngineLog;

PellAndroidAccountAgent::PellAndroidAccountAgent(std::string config, std::string version)
    : PellAndroidAgentBase(std::move(config), std::move(version)) {}

void PellAndroidAccountAgent::OnInitFailed() {
  PellAndroidAgentBase::OnInitFailed();
  ReInitialize();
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
