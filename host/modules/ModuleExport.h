#pragma once

#include <cstdint>

#include "host/modules/ModuleLoader.h"

namespace NkHost {

/// Raise it with any change to a header that breaks modules which were compiled before.
inline constexpr std::uint32_t MODULE_INTERFACE_VERSION = 1;

/// What a module exports as the C symbol NkModule. The version comes first in every version.
struct ModuleExport {
  std::uint32_t interfaceVersion;
  CodeAssembly (*describe)();
};

}  // namespace NkHost

/// Makes a library a module. Write it once, outside any namespace, with the simple name and the types:
///
///     NK_MODULE("GameLogic", {"GameApp", {{"Entrance", &GameApp::Entrance}}});
///
/// ModuleLoader::Load evaluates the arguments once it has loaded the module, and what they raise reaches its
/// caller as an error. What the module's static initialisation raises does not: it ends the process inside
/// dlopen, and no handler can stop that. Keep the initialisers of statics from throwing, or make the statics
/// on first use.
///
/// Compile with NK_LINKED_MODULE to link the same source into the app, where it registers itself at start-up.
#ifdef NK_LINKED_MODULE
#define NK_MODULE(simpleName, ...)                               \
  [[maybe_unused]] static const NkHost::CodeAssembly& NkModule = \
      NkHost::ModuleLoader::Register({simpleName, {__VA_ARGS__}})
#else
#define NK_MODULE(simpleName, ...)                                                                   \
  extern "C" [[gnu::visibility("default")]] const NkHost::ModuleExport NkModule {                    \
    NkHost::MODULE_INTERFACE_VERSION, [] { return NkHost::CodeAssembly{simpleName, {__VA_ARGS__}}; } \
  }
#endif
