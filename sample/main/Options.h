#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "sample/app/LocalWorld.h"
#include "sample/app/ScriptedPlayer.h"

namespace NkSample {

/// What the command line asks for.
struct Options {
  /// The defaults lie in the build folder. Exits after --help or a mistake.
  static Options Parse(int argc, char** argv, const std::filesystem::path& buildFolder);

  bool headless = false;
  bool offline = false;
  std::filesystem::path dataFolder;
  WorldOptions world;
  std::optional<std::deque<Answer>> answers;
};

}  // namespace NkSample
