/*
 * Holds the one running engine and drives its frames. Run paces the calls to Step on the steady
 * clock until it is told to quit; Step may also be called by itself with a chosen amount of time.
 * Delay and EndOfFrame put task sources into two lists, which Step completes at fixed points of
 * the frame.
 */
#include "host/engine/Engine.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <thread>

#include "host/engine/EngineLog.h"
#include "host/engine/StagedFile.h"

namespace NkHost {
namespace {

Engine* s_Current = nullptr;

}  // namespace

Engine::Engine(AppInfo app)
    : m_App(std::move(app)),
      m_Preferences(m_App.persistentDataPath / "Preferences.json"),
      m_Resources(m_App.resourcesPath) {
  if (s_Current) throw NkBase::InvalidOperationError("An engine is already running.");
  std::filesystem::create_directories(m_App.persistentDataPath);
  StagedFile::RemoveLeftovers(m_App.persistentDataPath);
  NkBase::SetUnhandledTaskErrorHandler(&EngineLog::Exception);
  s_Current = this;
}

Engine::~Engine() {
  // A pending coroutine's locals may rely on the objects, and a destroy callback may start another one.
  NkBase::DestroyPendingTasks();
  m_Scene.Shutdown();
  NkBase::DestroyPendingTasks();
  m_Scene.FreeRetired();
  // Cleared last, so that what runs during the teardown can still reach the static members.
  s_Current = nullptr;
}

Engine& Engine::Current() {
  if (!s_Current) throw NkBase::NullReferenceError("No engine is running.");
  return *s_Current;
}

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  m_Clock.m_FollowsDevice = true;
  Clock::time_point previous = Clock::now(), due = previous;
  while (!m_Quitting) {
    // Returns at once when `due` has passed. At 60 frames a second, a frame begun at 18 ms instead
    // of 16.7 leaves the next due at 33.3; if that one begins at 118, the one after is due at 118
    // too.
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    Step(now - std::exchange(previous, now));
    // Oversleeping is made up for, but the frames lost in a hitch are not.
    due = std::max(due + Duration(std::chrono::seconds(1)) / m_TargetFrameRate, now);
  }
}

void Engine::Step(Duration elapsed) {
  m_Clock.BeginFrame(elapsed);
  m_Input.BeginFrame();
  m_Scene.DeliverMessages();
  m_Http.Poll();
  m_Scene.Start();
  m_Scene.Update();
  ResumeDueWaits();
  m_Scene.LateUpdate();
  // The list is emptied first, so an EndOfFrame asked for by a resumed task waits for the next
  // frame.
  for (const NkBase::TaskSource<>& wait : std::exchange(m_EndOfFrameWaits, {})) wait.SetResult();
  m_Scene.FreeRetired();
}

void Engine::ResumeDueWaits() {
  // Waits still to come move to the front and due ones to the back, each in the order they were
  // added. A zero Delay made in frame 5 stays while the count is 5 and is due in frame 6.
  const auto firstDue = std::stable_partition(m_Waits.begin(), m_Waits.end(), [&](const Wait& wait) {
    return wait.afterFrame >= m_Clock.FrameCount() || wait.untilGameTime > m_Clock.GameTime();
  });
  // Taken out first, as a resumed task may call Delay and grow m_Waits.
  const std::vector<Wait> due(std::make_move_iterator(firstDue), std::make_move_iterator(m_Waits.end()));
  m_Waits.erase(firstDue, m_Waits.end());
  for (const Wait& wait : due) wait.source.SetResult();
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
  Current().m_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

void Engine::OpenUrl(const std::string& url) {
  if (App().openUrl) App().openUrl(url);
}

int Engine::RandomRange(int min, int max) {
  static std::mt19937 generator{std::random_device()()};
  // The distribution includes both its ends, hence max - 1: 0 and 3 give 0, 1 or 2.
  return min < max ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

NkBase::Task<> Engine::Delay(std::chrono::duration<double> gameTime) {
  Engine& engine = Current();
  const Duration until = engine.m_Clock.GameTime() + std::chrono::round<Duration>(gameTime);
  engine.m_Waits.push_back({.afterFrame = engine.m_Clock.FrameCount(), .untilGameTime = until});
  return engine.m_Waits.back().source.GetTask();
}

NkBase::Task<> Engine::EndOfFrame() { return Current().m_EndOfFrameWaits.emplace_back().GetTask(); }

}  // namespace NkHost
