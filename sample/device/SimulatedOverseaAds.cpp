/*
 * Plays the oversea ad SDK, recording calls and reporting each showing as a sequence of callbacks
 * whose shape depends on the scripted outcome.
 */
#include "sample/device/SimulatedOverseaAds.h"

namespace NkSample {

void SimulatedOverseaAds::Initialize(const std::vector<std::string>& adUnits) {
  std::string call = "Initialize";
  for (const std::string& adUnit : adUnits) call += " " + adUnit;
  Record(call);
  Later([this, success = initSucceeds] { initialized(Configuration{success}); });
}

void SimulatedOverseaAds::ShowRewardedAd(const std::string& adUnit,
                                         const std::optional<std::string>& placement,
                                         const std::optional<std::string>& customData) {
  // An absent placement or custom data is written as "null", so the record keeps its number of
  // fields.
  Record("Show " + adUnit + " " + placement.value_or("null") + " " + customData.value_or("null"));
  const Viewing outcome = BeginViewing();
  // A failed display ends here, without the displayed, revenue or hidden callbacks.
  if (outcome == Viewing::DisplayFails) return NotifyEnd(displayFailed, {adUnit, "cannot display"});

  Notify(displayed, {adUnit});
  Notify(revenuePaid, {adUnit});
  if (outcome == Viewing::Rewarded) Notify(rewardReceived, {adUnit, "1 reward"});
  NotifyEnd(hidden, {adUnit});
}

}  // namespace NkSample
