/*
 * Plays the inland ad SDK by recording calls as text and answering through callbacks. A showing
 * takes its outcome from BeginViewing and turns it into the matching notifications.
 */
#include "sample/device/SimulatedInlandAds.h"

namespace NkSample {
namespace {

// Each pair brings its own leading space: a=1 and b=2 become " a=1 b=2", ready to follow a word.
std::string Spell(const NkHost::IInlandAdSdk::Values& values) {
  std::string text;
  for (const auto& [name, value] : values) text += " " + name + "=" + value;
  return text;
}

}  // namespace

void SimulatedInlandAds::SetCustomUserMap(const Values& attributes) { Record("User" + Spell(attributes)); }

void SimulatedInlandAds::Initialize(const std::string& appId) {
  Record("Initialize " + appId);
  // The flag is copied now, so changing initSucceeds later does not alter an answer already under
  // way.
  Later([this, success = initSucceeds] { initFinished(success); });
}

void SimulatedInlandAds::SetCustomAdInfo(const std::string& adUnit, const Values& info) {
  Record("Info " + adUnit + Spell(info));
}

void SimulatedInlandAds::EnterAdScenario(const std::string& adUnit, const std::string& sceneId) {
  Record("Enter " + adUnit + " " + sceneId);
}

void SimulatedInlandAds::ShowRewardedVideo(const std::string& adUnit, const std::string& sceneId) {
  Record("Show " + adUnit + " " + sceneId);
  const Viewing outcome = BeginViewing();
  // The reward is notified before the closing, and a failed display ends with showFailed alone.
  if (outcome == Viewing::Rewarded) Notify(rewarded, {adUnit});
  NotifyEnd(outcome == Viewing::DisplayFails ? showFailed : closed, {adUnit});
}

}  // namespace NkSample
