#pragma once

#include "host/packages/PackagePlayMode.h"

namespace NkPlatform {

/// The launcher acts on the play mode. The flags are for the game logic.
struct PkgArg {
  bool HybridLoadMeta;
  bool Debug;
  bool HasCdn;
  NkHost::PackagePlayMode PackageMode;
};

/// What was fixed when the app was built.
struct Define {
  static NkPlatform::PkgArg PkgArg();
};

}  // namespace NkPlatform
