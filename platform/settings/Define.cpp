/*
 * Gives every caller the same constant flags, with packages in Hosted mode.
 */
#include "platform/settings/Define.h"

namespace NkPlatform {

PkgArg Define::PkgArg() {
  return {
      .HybridLoadMeta = true, .Debug = true, .HasCdn = true, .PackageMode = NkHost::PackagePlayMode::Hosted};
}

}  // namespace NkPlatform
