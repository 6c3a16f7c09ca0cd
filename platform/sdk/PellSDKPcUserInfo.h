#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Rv3::SDK::Define {

/// The user, as the publisher's PC SDK reports them.
class PellSDKPcUserInfo {
 public:
  const std::string& access_token() const { return mAccessToken; }
  /// Also takes the open id from it.
  void SetAccessToken(std::string token);

  const std::string& open_id() const { return mOpenId; }

  /// Takes the open id from the token's first part: a JSON object, in base64 or plain. A token of one part
  /// changes nothing, and neither does an unreadable one, which is logged.
  void GenOpenId(std::string_view token);

  std::int32_t is_adult = 0;
  std::int32_t is_activation = 0;
  std::int32_t age = 0;
  std::int32_t is_guest = 0;
  std::int32_t unfreeze_time = 0;
  std::int32_t is_real = 0;

 private:
  std::string mAccessToken;
  std::string mOpenId;
};

}  // namespace Rv3::SDK::Define
