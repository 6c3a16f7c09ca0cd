#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"
#include "foundation/Task.h"
#include "host/device/AdNotice.h"

namespace NkSample {

/// What the two simulated ad SDKs share: a script of how things will go, a journal of the calls, and an ad
/// that takes a frame for each of its stages.
class SimulatedAdNetwork {
 public:
  enum class Viewing { Rewarded, Skipped, DisplayFails };

  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  /// The calls since the last time, each as in "Load UNIT".
  std::vector<std::string> TakeCalls() { return std::exchange(m_Calls, {}); }

  /// Each is read when the SDK is asked.
  bool initSucceeds = true;
  bool loadSucceeds = true;
  Viewing viewing = Viewing::Rewarded;
  /// Whether an ad is loaded. Showing uses it up.
  bool adReady = false;
  /// Whether the notice that ends an ad shown now (its close, or the failure of its display) is lost.
  bool losesEnd = false;

 protected:
  SimulatedAdNetwork() = default;
  ~SimulatedAdNetwork();

  void Record(std::string call) { m_Calls.push_back(std::move(call)); }
  /// Runs the step on the next frame that no earlier one has taken.
  void Later(NkBase::Action<> step);
  void Notify(const NkHost::AdListeners& listeners, NkHost::AdNotice notice);
  /// Notifies the end of an ad, unless it is lost.
  void NotifyEnd(const NkHost::AdListeners& listeners, NkHost::AdNotice notice) {
    if (!losesEnd) Notify(listeners, std::move(notice));
  }
  void Load(const std::string& adUnit, const NkHost::AdListeners& onLoaded,
            const NkHost::AdListeners& onFailed);
  /// Uses the loaded ad up, and says how it goes.
  Viewing BeginViewing() { return std::exchange(adReady, false) ? viewing : Viewing::DisplayFails; }

 private:
  NkBase::Task<> RunSteps();

  std::vector<std::string> m_Calls;
  std::deque<NkBase::Action<>> m_Steps;
  std::optional<NkBase::Task<>> m_Runner;
};

}  // namespace NkSample
