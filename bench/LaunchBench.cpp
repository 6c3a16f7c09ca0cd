// A second launch of the real program, against the waits that every launch has.
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Ratio.h"
#include "tests/support/TemporaryFolder.h"

namespace NkBench {
namespace {

using Clock = std::chrono::steady_clock;

/// The splash; the package, version, manifest and downloader steps; the game's start.
constexpr double FIXED_WAITS = 2.5 + 1 + 0.5 + 0.5 + 0.5 + 2;

struct Launch {
  // Stays zero until the game prints its start line, so Play can take zero for a launch that never
  // started.
  double secondsToStart = 0;
  /// Of the whole run, the battle included.
  rusage usage{};
};

// The game is looked for beside the running benchmark's own binary, so the working directory does
// not matter.
pid_t StartGame(const std::string& dataFolder, int output) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sample-game");
  const char* arguments[] = {program.c_str(), "--headless",       "--answers=confirm",
                             "--data",        dataFolder.c_str(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t game = 0;
  const int error =
      posix_spawn(&game, program.c_str(), &files, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + program);
  return game;
}

Launch Play(const std::string& dataFolder) {
  int ends[2];
  // Both ends close when the game is executed. The copy that StartGame makes as its standard
  // output does not inherit the flag and stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const Clock::time_point start = Clock::now();
  const pid_t game = StartGame(dataFolder, ends[1]);
  // While this process held the writing end, the reading loop would never see the end of the
  // output.
  close(ends[1]);

  Launch launch;
  std::FILE* output = fdopen(ends[0], "r");
  // Reading goes on after the match, so that the game can write the rest of its output without
  // meeting a full or closed pipe.
  for (char line[256]; std::fgets(line, sizeof line, output);) {
    if (std::string_view(line).starts_with("game started")) {
      launch.secondsToStart = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  std::fclose(output);

  int status = 0;
  // Unlike getrusage over all children, this gives the figures of the one launch.
  wait4(game, &status, 0, &launch.usage);
  if (status != 0 || launch.secondsToStart == 0) throw std::runtime_error("the game did not start");
  return launch;
}

double Seconds(timeval time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

void SecondLaunch(benchmark::State& state) {
  static const NkTest::TemporaryFolder s_Data;
  // Both statics are set up on the first call, the folder before the launch that uses it, so each
  // timed launch finds what an earlier one left.
  [[maybe_unused]] static const Launch s_First = Play(s_Data.Path());
  for (auto _ : state) {
    const Launch launch = Play(s_Data.Path());
    state.SetIterationTime(launch.secondsToStart);
    state.counters["processor seconds"] = Seconds(launch.usage.ru_utime) + Seconds(launch.usage.ru_stime);
    // Linux gives ru_maxrss in KiB.
    state.counters["peak MiB"] = static_cast<double>(launch.usage.ru_maxrss) / 1024;
  }
}

void FixedWaits(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(FIXED_WAITS);
}

// The waits add up to 7 seconds, so a launch may take 7.7.
const Registration LAUNCH({.name = "launch",
                           .limit = 1.1,
                           .ours = SecondLaunch,
                           .baseline = FixedWaits,
                           .rounds = 3,
                           .timesItself = true});

}  // namespace
}  // namespace NkBench
