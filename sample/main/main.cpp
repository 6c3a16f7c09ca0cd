/*
 * Runs the sample from the command line to an exit status. It parses the options, starts the
 * engine and the local world, builds the launch scene, and adds a presenter and, where no person
 * can answer, a scripted player. The engine then runs until something quits it, and the launch
 * watch says whether the game logic ran. Failures and exceptions both end as a message on stderr
 * and status 1.
 */
#include <cstdio>

#include <unistd.h>

#include "GameMain/Scripts/Runtime/Procedure/LaunchProcedures.h"
#include "NkLibs/NkVersion.h"
#include "host/engine/Engine.h"
#include "host/ui/presenters/TerminalPresenter.h"
#include "host/ui/presenters/WindowPresenter.h"
#include "sample/app/LaunchWatch.h"
#include "sample/app/SampleScene.h"
#include "sample/main/Options.h"

namespace NkSample {
namespace {

using namespace NkHost;

/// The program lies in its bin/.
std::filesystem::path BuildFolder() {
  // Dropping the file name and its folder turns /build/bin/sample-game into /build. The link comes
  // from Linux's /proc, so the working directory does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// A terminal has no use for the colour tags around the framework's debug lines.
void PrintLogLine(LogChannel, std::string_view line) {
  constexpr std::string_view OPENING = "<color=", CLOSING = "</color>";
  if (line.starts_with(OPENING) && line.ends_with(CLOSING)) {
    // "<color=red>hi</color>" is printed as "hi". The closing tag goes first, so the search for
    // '>' cannot stop inside it.
    line.remove_suffix(CLOSING.size());
    line.remove_prefix(line.find('>') + 1);
  }
  // A string_view need not end in a null character, so the length is passed along.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

AppInfo DescribeApp(const Options& options) {
  const std::filesystem::path data = std::filesystem::absolute(options.dataFolder);
  return {.identifier = "com.example.game",
          .version = std::string(NkLibs::NkVersion::Version),
          .platform = RuntimePlatform::Android,
          .dataPath = BuildFolder(),
          .resourcesPath = BuildFolder() / "resources",
          .streamingAssetsPath = BuildFolder() / "streaming",
          .persistentDataPath = data,
          .temporaryCachePath = data / "Temporary",
          .deviceId = "sample-device",
          .deviceModel = "Simulated device",
          .operatingSystem = "Simulated Android",
          .networkReachable = !options.offline,
          .openUrl = [](const std::string& url) { EngineLog::Info("The device would open " + url); }};
}

bool OpenWindow(SceneObject& app) try {
  app.AddComponent<WindowPresenter>(WindowSettings{.title = "Sample game", .closeRequested = &Engine::Quit});
  return true;
} catch (const NkBase::NotSupportedError& error) {
  // Only a missing window system is caught here, and the caller then falls back to the terminal.
  // Other exceptions pass on to main.
  EngineLog::Info(error.what());
  return false;
}

/// Something that shows the launch, and somebody who answers it.
void AddPlayer(SceneObject& app, const Options& options) {
  const bool hasWindow = !options.headless && OpenWindow(app);
  // Scripted answers take precedence over a person, even with a window open. Without them, someone
  // must be reachable through a window or an interactive stdin, so a headless run with piped input
  // goes to the scripted player.
  const bool asksPlayer = !options.answers && (hasWindow || isatty(STDIN_FILENO));
  if (!hasWindow) {
    app.AddComponent<TerminalPresenter>(asksPlayer ? TerminalSettings{}
                                                   : TerminalSettings{.input = std::nullopt});
  }
  if (!asksPlayer) app.AddComponent<ScriptedPlayer>(options.answers);
}

/// Answers why the game logic did not run, if it did not.
std::optional<std::string> Run(const Options& options) {
  EngineLog::SetOutput(&PrintLogLine);
  // The engine comes before the world because the simulated device reads the app's description
  // while it is built. Destruction runs the other way round, so the device goes first.
  Engine engine(DescribeApp(options));
  LocalWorld world(options.world);
  world.device.StartCrashReports();
  SampleScene::Build(NkGame::MakeLaunchProcedures());

  SceneObject& app = *SceneObject::Create("App");
  // Without this, a scene load would remove the presenter, the player and the watch that is read
  // after the run.
  app.SetSurvivesSceneLoads(true);
  AddPlayer(app, options);
  const Handle<LaunchWatch> watch = app.AddComponent<LaunchWatch>();

  engine.Run();
  return watch->Failure();
}

int Fail(const std::string& reason) {
  std::fprintf(stderr, "sample-game: %s\n", reason.c_str());
  return 1;
}

}  // namespace
}  // namespace NkSample

// The try covers the whole body, so an exception from finding the folder, parsing or running is
// reported the same way.
int main(int argc, char** argv) try {
  const auto failure = NkSample::Run(NkSample::Options::Parse(argc, argv, NkSample::BuildFolder()));
  return failure ? NkSample::Fail(*failure) : 0;
} catch (const std::exception& error) {
  return NkSample::Fail(error.what());
}
