/*
 * Runs an engine in a folder of its own, which a test drives frame by frame. The constructor hooks
 * up the log recorder before the first engine starts, and the destructor stops the engine before
 * unhooking it, so the recorder is there for each engine's whole life. Lines go into m_Log under
 * m_LogMutex, and readers get copies made under the same lock.
 */
#include "tests/support/EngineTest.h"

#include "NkLibs/NkConst.h"
#include "host/engine/Files.h"

namespace NkTest {

using NkHost::Engine;
using NkHost::EngineLog;
using NkHost::LogChannel;

std::filesystem::path SourceFolder() { return NK_SOURCE_FOLDER; }
std::filesystem::path BuildFolder() { return NK_BUILD_FOLDER; }

NkBase::Bytes ModuleImage(const std::string& target) {
  return NkHost::ReadFile(BuildFolder() / "modules" / ("lib" + target + ".so")).value();
}

EngineTest::EngineTest()
    : app{.identifier = "com.example.game",
          .version = "1.0.0",
          .platform = NkHost::RuntimePlatform::Android,
          .dataPath = folder / "app",
          .resourcesPath = SourceFolder() / "sample/resources",
          .streamingAssetsPath = folder / "streaming",
          .persistentDataPath = folder / "data",
          .temporaryCachePath = folder / "cache",
          .deviceId = "test-device",
          .deviceModel = "Test Model",
          .operatingSystem = "Test OS"} {
  NkLibs::NkConst::SDK_TRACKER.clear();  // tests talk to loopback only
  EngineLog::SetOutput([this](LogChannel channel, std::string_view text) {
    const std::lock_guard lock(m_LogMutex);
    m_Log.emplace_back(channel, text);
  });
  Restart();
  ClearLog();
}

EngineTest::~EngineTest() {
  engine.reset();
  // Has to come before the replay below, or Info would feed the lines back into m_Log.
  EngineLog::SetOutput(nullptr);
  if (!HasFailure()) return;
  for (const std::string& line : Logged()) EngineLog::Info(line);
}

void EngineTest::Restart() {
  engine.reset();
  // Falls between the two engines: the old one's shutdown lines go, the new one's startup lines
  // stay.
  ClearLog();
  engine.emplace(app);
}

std::filesystem::path EngineTest::UseOwnResources() {
  // Works once per test: a second call would copy the folder onto itself, which throws.
  std::filesystem::copy(app.resourcesPath, folder / "resources", std::filesystem::copy_options::recursive);
  app.resourcesPath = folder / "resources";
  Restart();
  ClearLog();
  return app.resourcesPath;
}

void EngineTest::Step(int frames, NkHost::Duration each) {
  for (int i = 0; i < frames; ++i) engine->Step(each);
}

bool EngineTest::StepUntil(const NkBase::Delegate<bool()>& condition, NkHost::Duration each,
                           std::chrono::steady_clock::duration limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // A condition that already holds costs no frame. The limit is real time, while each round moves
  // the engine by `each`: 50 rounds of 20 ms are one second to the engine, however long they take.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Engine::Http().Poll(1ms);
    Step(1, each);
  }
  return true;
}

std::vector<std::string> EngineTest::Logged(std::optional<LogChannel> channel) const {
  const std::lock_guard lock(m_LogMutex);
  std::vector<std::string> lines;
  for (const auto& [itsChannel, text] : m_Log) {
    if (!channel || itsChannel == channel) lines.push_back(text);
  }
  return lines;
}

std::vector<std::string> EngineTest::LoggedErrors() const {
  std::vector<std::string> lines = Logged(LogChannel::Error);
  for (std::string& line : Logged(LogChannel::Exception)) lines.push_back(std::move(line));
  return lines;
}

void EngineTest::ClearLog() {
  const std::lock_guard lock(m_LogMutex);
  m_Log.clear();
}

}  // namespace NkTest
