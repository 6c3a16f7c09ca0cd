#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "tests/support/TemporaryFolder.h"

namespace NkTest {

using namespace std::chrono_literals;

/// The root of the repository.
std::filesystem::path SourceFolder();
/// The build that the test belongs to.
std::filesystem::path BuildFolder();
/// The file of a module that was built with nk_add_module.
NkBase::Bytes ModuleImage(const std::string& target);

/// An engine on stepped time, with the sample's built-in resources, empty data folders and a recorded log.
class EngineTest : public testing::Test {
 protected:
  static constexpr NkHost::Duration FRAME = 20ms;

  EngineTest();
  ~EngineTest() override;

  /// Shuts the engine down and starts another on the same folders, as the next launch would.
  void Restart();

  /// From here on the built-in resources are a copy that the test may change. Restarts the engine.
  std::filesystem::path UseOwnResources();

  /// Adds a component to the scene, on an object of its own.
  template <class T, class... Args>
  static NkHost::Handle<T> Add(Args&&... args) {
    return NkHost::SceneObject::Create("Test")->AddComponent<T>(std::forward<Args>(args)...);
  }

  void Step(int frames = 1, NkHost::Duration each = FRAME);
  void StepFor(NkHost::Duration time) { Step(static_cast<int>(time / FRAME)); }

  /// Steps until the condition holds, giving sockets and threads time to work in between. Gives up after
  /// that much real time, and answers whether it held.
  [[nodiscard]] bool StepUntil(const NkBase::Delegate<bool()>& condition, NkHost::Duration each = FRAME,
                               std::chrono::steady_clock::duration limit = 1min);

  /// Steps until the task is done, and gives its result or throws its error.
  template <class T>
  T Await(const NkBase::Task<T>& task) {
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
    return task.Result();
  }

  /// The engine log's lines since the engine started or ClearLog: all, one channel's, or errors and
  /// exceptions.
  std::vector<std::string> Logged(std::optional<NkHost::LogChannel> channel = std::nullopt) const;
  std::vector<std::string> LoggedErrors() const;
  void ClearLog();

  TemporaryFolder folder;
  NkHost::AppInfo app;  // what the next Restart starts from

 private:
  mutable std::mutex m_LogMutex;
  std::vector<std::pair<NkHost::LogChannel, std::string>> m_Log;

 protected:
  std::optional<NkHost::Engine> engine;
};

}  // namespace NkTest
