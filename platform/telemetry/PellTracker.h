#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/telemetry/AppConst.h"
#include "platform/telemetry/ITracker.h"

namespace Rv3::SDK {

/// Signs records and posts them to the publisher's tracking service, each in a request of its own. A record
/// that fails is logged and lost. Nothing is sent in store-review mode.
class PellTracker final : public ITracker {
 public:
  /// Event names. `app_funnel` is also the key of the launch counter in the preferences.
  static constexpr const char* CacheExpectionLog = "CacheExpectionLog";
  static constexpr const char* app_funnel = "app_funnel";
  static constexpr const char* exce_funnel = "app_crash";
  static constexpr const char* tutorial = "tutorial";

  struct TrackerData {
    JsonValue ToJson() const;

    std::string nonce;
    std::int64_t time_stamp = 0;
    std::uint64_t sdk_uid = 0;
    std::string sign;
    /// The service knows the values by their positions.
    std::vector<JsonValue> data;
  };

  /// Keeps the address that NkConst::SDK_TRACKER has now. With an empty one nothing is sent.
  PellTracker();

  void Track(NkBase::Action<> cb, const std::vector<JsonValue>& args) override;
  void TrackLaunchStep(std::uint64_t uid, std::int32_t step) override;
  void Dispose() {}

  static std::int64_t GetNowTimestamp() { return AppConst::GetNowTimestamp(); }
  static std::string MD5Encrypt(std::string_view input) { return AppConst::MD5Encrypt(input); }
  /// Letters and digits. Not for secrets.
  static std::string GenerateRandomString(std::int32_t length);

 private:
  std::string url;
  std::string nonce;
};

}  // namespace Rv3::SDK
