#pragma once

#include "host/packages/PackagePlayMode.h"

namespace NkPlatform {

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
