#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sample/device/RecordingCrashTransport.h"
#include "sample/device/SimulatedAndroid.h"
#include "sample/device/SimulatedInlandAds.h"
#include "sample/device/SimulatedOverseaAds.h"
#include "sample/device/SimulatedPublisherSdk.h"

namespace NkSample {

/// What the app's build configuration says, and where its publisher SDK finds the services.
struct DeviceOptions {
  std::string channel = "dev";
  std::string devFlag;
  /// LocalServices::Url, for the channels that carry the SDK.
  std::string servicesUrl;
};

/// Stands in for an Android device with the publisher's libraries on it. It is bound to NkHost::Device for as
/// long as it lives. Make it once the engine runs and before anything asks for the channel.
class SimulatedDevice {
 public:
  explicit SimulatedDevice(const DeviceOptions& options = {});
  ~SimulatedDevice();

  SimulatedAndroid& Android() { return m_Android; }
  SimulatedPublisherSdk& Sdk() { return m_Sdk; }
  SimulatedOverseaAds& OverseaAds() { return m_OverseaAds; }
  SimulatedInlandAds& InlandAds() { return m_InlandAds; }

  /// Starts the crash reporter with the game's configuration, which is a first use of the SDK bridge. It
  /// stops with the device.
  void StartCrashReports();
  std::vector<NkHost::CrashEvent> CrashReports() const { return m_CrashTransport->Events(); }

  /// Whether the app asked for its process to be killed. The engine then quits in its place.
  bool WasKilled() const { return m_Killed; }

 private:
  void AddActivity();
  void AddProcessClasses();
  NkHost::AndroidValue Kill(SimulatedAndroid::Arguments);

  SimulatedAndroid m_Android;
  SimulatedPublisherSdk m_Sdk;
  SimulatedOverseaAds m_OverseaAds;
  SimulatedInlandAds m_InlandAds;
  std::shared_ptr<RecordingCrashTransport> m_CrashTransport = std::make_shared<RecordingCrashTransport>();
  bool m_Killed = false;
};

}  // namespace NkSample
