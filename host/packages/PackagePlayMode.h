#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace NkHost {

/// Where a package's files come from.
enum class PackagePlayMode : std::int32_t {
  Simulated,  ///< the project's own asset folder, as in the editor
  Offline,    ///< the files built into the app
  Hosted,     ///< a remote server, through a local cache
  Web,        ///< a remote server, into memory
  Custom,
};
BOOST_DESCRIBE_ENUM(PackagePlayMode, Simulated, Offline, Hosted, Web, Custom)

}  // namespace NkHost
