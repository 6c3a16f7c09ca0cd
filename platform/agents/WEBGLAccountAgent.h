#pragma once

#include <cstdint>
#include <string>

#include "platform/agents/AccountAgent.h"

namespace Rv3::SDK {

/// Has no SDK to ask, so it makes the addresses from NkConst::SERVER_URL and answers at once. It has no
/// routine host either, so its version and gate list requests are a NullReferenceError. No channel makes it.
class WEBGLAccountAgent final : public AccountAgent {
 public:
  using AccountAgent::AccountAgent;

  /// Answers with the address of the version request. The store-review flag stays as it is.
  void GetCollectRes(SdkCallback action) override;
  void GetGameResUrls(const std::string& version, SdkCallback callback) override;

 private:
  static constexpr std::int32_t channelId = 11;
};

}  // namespace Rv3::SDK
