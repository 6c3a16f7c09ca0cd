#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Delegate.h"
#include "foundation/EnumNames.h"

namespace Rv3::SDK {

enum class ADState : std::int32_t {
  FINISH,     // the ad ran to its reward
  FAIL,       // it could not be displayed, or was closed without a reward
  LOAD_FAIL,  // there was none to show
};
BOOST_DESCRIBE_ENUM(ADState, FINISH, FAIL, LOAD_FAIL)

/// Rewarded video ads. From InitSDK on the ad SDK calls back into the service, so it is kept for the process.
/// Neither a failed initialisation nor a failed load is tried again. A load that has had no answer after a
/// minute of the engine's active time counts as failed.
class IAdRewardInterface {
 public:
  virtual ~IAdRewardInterface() = default;

  /// The ad unit in use.
  virtual const std::string& AdId() const = 0;

  /// `args` are the user id and, inland, the user's age. Too few are an out_of_range.
  virtual void InitSDK(const std::vector<std::string>& args) = 0;

  /// Stops listening to the ad SDK.
  virtual void Dispose() = 0;

  /// Shows an ad, after loading one if none is ready. `action` may be empty, and may ask for the next ad.
  /// Until the SDK has initialised, a request is logged as an error and never answered. A `goodsId` from 1 up
  /// goes to the SDK with the ad. An ad that would open while another still awaits its outcome is a FAIL,
  /// unless the SDK had loaded an ad between that one's opening and this request: that one is then taken to
  /// be gone, and its caller is told FAIL.
  virtual void ShowRewardVideoAd(NkBase::Action<ADState> action, std::int32_t goodsId) = 0;
};

}  // namespace Rv3::SDK
