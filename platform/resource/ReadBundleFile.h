#pragma once

#include <utility>

#include "host/engine/Files.h"
#include "host/packages/PackageError.h"
#include "host/packages/PackageServices.h"

namespace NkPlatform {

/// The whole file, as it is stored. A missing one is a PackageError.
inline NkBase::Bytes ReadBundleFile(const NkHost::BundleFile& file) {
  auto bytes = NkHost::ReadFile(file.path);
  if (!bytes) throw NkHost::PackageError(file.path.native(), "There is no such file.");
  return std::move(*bytes);
}

}  // namespace NkPlatform
