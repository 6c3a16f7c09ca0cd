#pragma once

#include <string>

#include "sample/device/SimulatedAndroid.h"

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

  /// Whether the app asked for its process to be killed. The engine then quits in its place.
  bool WasKilled() const { return m_Killed; }

 private:
  void AddActivity();
  void AddProcessClasses();
  NkHost::AndroidValue Kill(SimulatedAndroid::Arguments);

  SimulatedAndroid m_Android;
  bool m_Killed = false;
};

}  // namespace NkSample
