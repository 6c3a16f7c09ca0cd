#pragma once

#include <string_view>

#include "host/modules/CodeAssembly.h"

namespace NkGame {

/// How the launcher finds its way into the game logic: by the static methods of the type GameApp.
struct MainLogic {
  /// Whether that entry of the hot-update settings, such as "GameLogic.dll", means the assembly.
  static bool IsNamed(const NkHost::CodeAssembly& assembly, std::string_view dllName);

  /// Null, after a fatal line, when the type or the method is missing.
  static const NkHost::StaticMethod* FindEntry(const NkHost::CodeAssembly& assembly, std::string_view method);
};

}  // namespace NkGame
