#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Task.h"
#include "host/engine/AppInfo.h"
#include "host/engine/BuiltInResources.h"
#include "host/engine/FrameClock.h"
#include "host/engine/HttpClient.h"
#include "host/engine/Preferences.h"
#include "host/engine/SceneGraph.h"
#include "host/engine/input/InputState.h"

namespace NkHost {

/// The frame loop and the services around it. The app makes one, on what is from then on the main thread;
/// everything else reaches it through the static members, which throw NullReferenceError while there is none.
///
/// A frame takes in the input, delivers the queued messages, completes finished web requests, starts new
/// components, updates all components, resumes NextFrame and Delay, runs the late updates, resumes
/// EndOfFrame, and frees what was destroyed.
class Engine {
 public:
  explicit Engine(AppInfo app);
  /// Destroys the tasks that are still pending and every object.
  ~Engine();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs frames at the target rate, sleeping between them, until Quit.
  void Run();
  /// Runs one frame that stands for that much time.
  void Step(Duration elapsed);

  static AppInfo& App() { return Current().m_App; }
  static FrameClock& Clock() { return Current().m_Clock; }
  static InputState& Input() { return Current().m_Input; }
  static SceneGraph& Scene() { return Current().m_Scene; }
  static Preferences& Prefs() { return Current().m_Preferences; }
  static BuiltInResources& Resources() { return Current().m_Resources; }
  static HttpClient& Http() { return Current().m_Http; }

  static int TargetFrameRate() { return Current().m_TargetFrameRate; }
  /// A rate below 1 stands for the default, 60.
  static void SetTargetFrameRate(int framesPerSecond);

  /// Ends Run once the current frame is over.
  static void Quit() { Current().m_Quitting = true; }
  static bool IsQuitting() { return Current().m_Quitting; }

  static void OpenUrl(const std::string& url);

  /// Uniform from `min` up to but not including `max`; `min` when that range is empty. Not for simulation.
  static int RandomRange(int min, int max);

  static NkBase::Task<> NextFrame() { return Delay({}); }
  /// Completes in a later frame: the first by which that much game time has passed.
  static NkBase::Task<> Delay(std::chrono::duration<double> gameTime);
  /// Completes the next time a frame comes to its end.
  static NkBase::Task<> EndOfFrame();

 private:
  struct Wait {
    std::int64_t afterFrame;
    Duration untilGameTime;
    NkBase::TaskSource<> source;
  };

  static constexpr int DEFAULT_FRAME_RATE = 60;

  static Engine& Current();
  void ResumeDueWaits();

  AppInfo m_App;
  FrameClock m_Clock;
  InputState m_Input;
  Preferences m_Preferences;
  BuiltInResources m_Resources;
  HttpClient m_Http;
  SceneGraph m_Scene;
  std::vector<Wait> m_Waits;
  std::vector<NkBase::TaskSource<>> m_EndOfFrameWaits;
  int m_TargetFrameRate = DEFAULT_FRAME_RATE;
  bool m_Quitting = false;
};

}  // namespace NkHost
