/*
 * Assembles the fake Android side that the host code talks to, and ties it to the host for the
 * lifetime of one object. The constructor fills in the Java classes, methods and fields by name,
 * then binds pointers to its own members, so the host reaches into this object until the
 * destructor clears the binding. Both ways of killing the process lead to one handler, which quits
 * the engine instead.
 */
#include "sample/device/SimulatedDevice.h"

#include <filesystem>

#include <unistd.h>

#include "host/device/AndroidObject.h"
#include "host/device/Device.h"
#include "host/engine/Engine.h"
#include "platform/telemetry/Rv3CrashReportRuntimeConfiguration.h"

namespace NkSample {

using NkHost::AndroidValue;
using NkHost::Engine;

SimulatedDevice::SimulatedDevice(const DeviceOptions& options) : m_Sdk(m_Android, options.servicesUrl) {
  // The class name follows the app identifier: "com.example.game" gives
  // "com.example.game.BuildConfig". The engine must therefore exist before this constructor runs.
  m_Android.Class(Engine::App().identifier + ".BuildConfig").fields = {{"ENGINE_CHANNEL", options.channel},
                                                                       {"DEV_FLAG", options.devFlag}};
  AddActivity();
  AddProcessClasses();
  NkHost::Device::Bind({.android = &m_Android, .overseaAds = &m_OverseaAds, .inlandAds = &m_InlandAds});
}

SimulatedDevice::~SimulatedDevice() {
  // This body runs before the members are destroyed, so the reporter stops and the host drops its
  // pointers while their targets still exist.
  NkHost::CrashReporter::Stop();
  NkHost::Device::Bind({});
}

void SimulatedDevice::StartCrashReports() {
  NkHost::CrashReporter::Start(NkPlatform::Rv3CrashReportRuntimeConfiguration(), m_CrashTransport);
}

void SimulatedDevice::AddActivity() {
  const auto intent = m_Android.NewObject("intent");
  intent->AddMethod("setFlags");

  const auto packageManager = m_Android.NewObject("packageManager");
  packageManager->AddMethod("getLaunchIntentForPackage", intent);

  const auto activity = m_Android.NewObject("activity");
  activity->AddMethod("getPackageManager", packageManager);
  activity->AddMethod("startActivity");
  activity->AddMethod("finish");
  m_Android.Class(NkHost::AndroidObject::PLAYER_CLASS).fields["currentActivity"] = activity;
}

void SimulatedDevice::AddProcessClasses() {
  SimulatedAndroid::Object& process = m_Android.Class("android.os.Process");
  process.AddMethod("myPid", std::int32_t{getpid()});
  process.methods["killProcess"] = {this, &SimulatedDevice::Kill};

  SimulatedAndroid::Object& utility = m_Android.Class("com.pell.Pell03Util");
  utility.methods["KillProcess"] = {this, &SimulatedDevice::Kill};
  utility.methods["GetAvailableSize"] = [](SimulatedAndroid::Arguments) -> AndroidValue {
    // This overload of space throws filesystem_error if the folder does not exist.
    return static_cast<std::int64_t>(std::filesystem::space(Engine::App().persistentDataPath).available);
  };
  utility.methods["OpenApplicationURL"] = [](SimulatedAndroid::Arguments args) -> AndroidValue {
    Engine::OpenUrl(SimulatedAndroid::Argument<std::string>(args, 1));
    return true;
  };
}

AndroidValue SimulatedDevice::Kill(SimulatedAndroid::Arguments) {
  // The arguments are ignored, so a kill counts whatever process id it names.
  m_Killed = true;
  Engine::Quit();
  return {};
}

}  // namespace NkSample
