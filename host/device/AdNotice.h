#pragma once

#include <string>

#include "foundation/ListenerList.h"

namespace NkHost {

/// What an ad mediation SDK tells of an ad.
struct AdNotice {
  std::string adUnit;
  /// The error of a failure, or the reward that was earned.
  std::string detail;
};

using AdListeners = NkBase::ListenerList<AdNotice>;

}  // namespace NkHost
