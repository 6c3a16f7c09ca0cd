#include "platform/config/ChannelConfig.h"

#include "NkLibs/NkConst.h"
#include "platform/config/PublisherSettings.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace Rv3::SDK {

using NkLibs::NkConst;

ChannelConfig::ChannelConfig() : SDK_ACCOUNT_BASE_URL(NkConst::SDK_ACCOUNT_BASE_URL) {}

JsonValue ChannelConfig::ToJson() const {
  return JsonValue::Object({{"SDK_ACCOUNT_BASE_URL", SDK_ACCOUNT_BASE_URL},
                            {"GAME_CHANNEL_ID", GAME_CHANNEL_ID},
                            {"EXTEND", EXTEND}});
}

std::string ChannelConfig::WithoutSecrets(const std::string& config) {
  return config.empty() ? config : JsonValue::ParseObject(config).Without("EXTEND").ToString();
}

JsonValue EXTEND_INLAND::ToJson() const {
  return JsonValue::Object({{"ALI_PHONE_SECRET", ALI_PHONE_SECRET}});
}

ChannelConfigInland::ChannelConfigInland() {
  const PublisherSettings& settings = PublisherSettings::Get();
  const bool isTaptap = PlatformLoginManager::Instance().IsTaptap();
  const EXTEND_INLAND extend{isTaptap ? settings.taptapPhoneLoginSecret : settings.phoneLoginSecret};
  EXTEND = extend.ToJson().ToString();
}

EXTEND_OVERSEA::EXTEND_OVERSEA() : GOOGLE_CLIENT_ID(PublisherSettings::Get().signInClientId) {}

JsonValue EXTEND_OVERSEA::ToJson() const {
  return JsonValue::Object({{"GOOGLE_CLIENT_ID", GOOGLE_CLIENT_ID}});
}

ChannelConfigOversea::ChannelConfigOversea()
    : SDK_OTHER_BASE_URL(NkConst::SDK_OTHER_BASE_URL),
      SDK_CONFIG_BASE_URL(NkConst::SDK_ACCOUNT_BASE_URL),
      SDK_CS_BASE_URL(NkConst::SDK_CS_BASE_URL),
      SDK_CS_OSS_URL(NkConst::CDN_URL + "/website") {
  EXTEND = EXTEND_OVERSEA().ToJson().ToString();
}

JsonValue ChannelConfigOversea::ToJson() const {
  return ChannelConfig::ToJson()
      .With("GAME_NAME", GAME_NAME)
      .With("SDK_OTHER_BASE_URL", SDK_OTHER_BASE_URL)
      .With("SDK_CONFIG_BASE_URL", SDK_CONFIG_BASE_URL)
      .With("SDK_CS_BASE_URL", SDK_CS_BASE_URL)
      .With("SDK_CS_OSS_URL", SDK_CS_OSS_URL)
      .With("LANGUAGE_TYPE", LANGUAGE_TYPE);
}

}  // namespace Rv3::SDK
