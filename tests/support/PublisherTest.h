#pragma once

#include <optional>
#include <string>
#include <vector>

#include "NkLibs/Debug/DebugConst.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "sample/device/SimulatedDevice.h"
#include "sample/services/LocalServices.h"
#include "tests/support/EngineTest.h"

namespace NkTest {

/// An engine on the simulated device, with the local services behind it and SDK logging on.
class PublisherTest : public EngineTest {
 protected:
  using Answers = std::vector<std::optional<std::string>>;
  using Bridge = Rv3::SDK::PlatformLoginManager;

  /// Makes the device, and the one component of the scene that the bridge needs.
  Bridge& Boot(const std::string& channel) {
    NkLibs::DebugConst::Log::EnableBySDK = true;
    services.AttachToApp();
    device.emplace(
        NkSample::DeviceOptions{.channel = channel, .devFlag = " qa ", .servicesUrl = services.Url()});
    Add<NkPlatform::CustomLocalizationComponent>();
    return Bridge::Instance();
  }

  /// The same, up to where the collect-resource record has come. Forgets the calls that this took.
  Bridge& Launch(const std::string& channel) {
    Bridge& bridge = Boot(channel);
    bridge.Initialize(nullptr);
    bridge.GetCollectRes(nullptr);
    Step();
    device->Android().TakeCalls();
    return bridge;
  }

  /// A callback that adds what it is given to the list.
  template <class T>
  static NkBase::Action<T> Into(std::vector<T>& list) {
    return [&list](const T& value) { list.push_back(value); };
  }

  std::int32_t RequestVersion() {
    std::vector<std::int32_t> results;
    Bridge::Instance().ReqVersionInfo(Into(results));
    EXPECT_TRUE(StepUntil([&] { return !results.empty(); }));
    return results.at(0);
  }

  /// Has the SDK send a message, and runs the frame that delivers it.
  void Deliver(const std::string& message, const std::string& payload) {
    NkSample::SimulatedPublisherSdk::Send(message, payload);
    Step();
  }

  /// Waits until the tracker has taken that many records.
  std::vector<Rv3::SDK::JsonValue> AwaitRecords(std::size_t count) {
    EXPECT_TRUE(StepUntil([&] { return services.TrackerRecords().size() >= count; }));
    return services.TrackerRecords();
  }

  NkSample::LocalServices services;
  std::optional<NkSample::SimulatedDevice> device;
};

}  // namespace NkTest
