#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/agents/PellAndroidAgentBase.h"

namespace Rv3::SDK {

/// The agent of every channel with an SDK but the oversea one. Its SDK has no game services, so achievement
/// requests are never answered.
class PellAndroidAccountAgent final : public PellAndroidAgentBase {
 public:
  PellAndroidAccountAgent(std::string config, std::string version);

  /// Tries again after 1, 2, 4 and 8 s, and so on up to 30 s, as often as it takes. Of the attempts that
  /// wait, only the last one to be scheduled is made. One that throws is logged and counts as failed.
  void OnInitFailed() override;
  /// Only logs.
  void StatsEventPreSet(const std::string& eventName, const std::vector<std::string>& param) override;

 private:
  void LogInitStep(const std::string& line) const override;
  void CallInit() override;
  NkBase::Task<> ReInitializeAfter(std::chrono::seconds delay, std::uint32_t retry);

  /// The retries scheduled so far; only the last one is made.
  std::uint32_t mRetries = 0;
};

}  // namespace Rv3::SDK
