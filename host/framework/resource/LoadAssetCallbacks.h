#pragma once

#include <any>
#include <string>

#include "foundation/Delegate.h"
#include "foundation/EnumNames.h"
#include "host/engine/Object.h"

namespace NkHost {

enum class LoadResourceStatus {
  Success,
  NotExist,    ///< the package does not know the name
  NotReady,    ///< there is no package, or it has no manifest yet
  AssetError,  ///< the asset could not be fetched, read or decoded, or is not of the type asked for
};
BOOST_DESCRIBE_ENUM(LoadResourceStatus, Success, NotExist, NotReady, AssetError)

/// How a load answers: through exactly one of the two. A failure that has no callback is logged.
struct LoadAssetCallbacks {
  /// The asset's name, the asset, the seconds that the load took, and the user data.
  NkBase::Action<std::string, Handle<Object>, float, std::any> success;
  /// The asset's name, the status, the error message, and the user data.
  NkBase::Action<std::string, LoadResourceStatus, std::string, std::any> failure;
};

}  // namespace NkHost
