#pragma once

#include <string>

#include "platform/sdk/JsonValue.h"

namespace Rv3::SDK {

/// What the publisher's SDK is initialised with. A record takes the addresses of NkConst as it is made.
struct ChannelConfig {
  ChannelConfig();
  virtual ~ChannelConfig() = default;

  virtual JsonValue ToJson() const;

  /// A configuration's JSON text as it may be logged: without EXTEND. The empty text stays empty.
  static std::string WithoutSecrets(const std::string& config);

  std::string SDK_ACCOUNT_BASE_URL;
  std::string GAME_CHANNEL_ID = "11";
  /// The channel's secrets, as JSON text of its own.
  std::string EXTEND;
};

struct EXTEND_INLAND {
  JsonValue ToJson() const;

  std::string ALI_PHONE_SECRET;
};

/// Its EXTEND holds the phone-login secret of the build's channel.
struct ChannelConfigInland : ChannelConfig {
  ChannelConfigInland();
};

struct EXTEND_OVERSEA {
  EXTEND_OVERSEA();

  JsonValue ToJson() const;

  std::string GOOGLE_CLIENT_ID;
};

/// Its EXTEND holds the sign-in client's id.
struct ChannelConfigOversea : ChannelConfig {
  ChannelConfigOversea();

  JsonValue ToJson() const override;

  std::string GAME_NAME = "zq oversea";
  std::string SDK_OTHER_BASE_URL;
  std::string SDK_CONFIG_BASE_URL;
  std::string SDK_CS_BASE_URL;
  std::string SDK_CS_OSS_URL;
  /// The bridge replaces it by the launch language's region code.
  std::string LANGUAGE_TYPE = "tw";
};

}  // namespace Rv3::SDK
