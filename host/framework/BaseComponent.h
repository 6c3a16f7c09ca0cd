#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/IVersionHelper.h"

namespace NkHost {

/// Brings the framework up and shuts it down. It is the first component of the scene object that carries the
/// framework, and makes that object survive scene loads.
class BaseComponent final : public FrameworkComponent {
 public:
  struct Settings {
    /// Names in HelperRegistry. Empty for none.
    std::string logHelper;
    std::string versionHelper;
    int frameRate = 60;
  };

  explicit BaseComponent(Settings settings) : m_Settings(std::move(settings)) {}

  /// Sets the engine's target frame rate.
  void SetFrameRate(int framesPerSecond);

  /// Throws FrameworkError when the scene has no version helper.
  const IVersionHelper& Version() const;

  /// The calls run once, in order and while the other components still stand, when the framework or the
  /// engine shuts down. One that is registered twice runs once.
  void RegisterShutdownCall(NkBase::Action<> call);

  /// How Shutdown ends the app. Without a handler it is Engine::Quit.
  void SetQuitHandler(NkBase::Action<> handler) { m_QuitHandler = std::move(handler); }

  /// Runs the shutdown calls, destroys the framework's scene object and quits.
  void Shutdown();

 private:
  void OnCreate() override;
  void OnQuit() override { RunShutdownCalls(); }
  void OnDestroy() override;
  void RunShutdownCalls();

  Settings m_Settings;
  std::shared_ptr<IVersionHelper> m_VersionHelper;
  std::vector<NkBase::Action<>> m_ShutdownCalls;
  NkBase::Action<> m_QuitHandler;
  bool m_ShuttingDown = false;
};

}  // namespace NkHost
