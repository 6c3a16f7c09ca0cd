#pragma once

#include <string>
#include <vector>

#include "platform/agents/PellAndroidAgentBase.h"

namespace Rv3::SDK {

/// The agent of every channel with an SDK but the oversea one. Its SDK has no game services, so achievement
/// requests are never answered.
class PellAndroidAccountAgent final : public PellAndroidAgentBase {
 public:
  PellAndroidAccountAgent(std::string config, std::string version);

  /// Tries again, as often as it takes.
  void OnInitFailed() override;
  /// Only logs.
  void StatsEventPreSet(const std::string& eventName, const std::vector<std::string>& param) override;

 private:
  void LogInitStep(const std::string& line) const override;
  void CallInit() override;
};

}  // namespace Rv3::SDK
