#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Delegate.h"
#include "platform/sdk/JsonValue.h"

namespace Rv3::SDK {

/// Reports events to the publisher, without waiting for the answer. Main thread only.
class ITracker {
 public:
  virtual ~ITracker() = default;

  /// `args` are the user id, which must be of an unsigned type, the event's name and the event's values. `cb`
  /// runs only if the service takes the record.
  virtual void Track(NkBase::Action<> cb, const std::vector<JsonValue>& args) = 0;

  /// Reports how far this launch has come: a LaunchStep. A negative step is an invalid_argument.
  virtual void TrackLaunchStep(std::uint64_t uid, std::int32_t step) = 0;
};

}  // namespace Rv3::SDK
