#include "platform/sdk/PellUserInfo.h"

namespace NkPlatform {

using Rv3::SDK::JsonValue;

PellUserInfo::PellUserInfo(const JsonValue& json)
    : OPEN_ID(json["OPEN_ID"].Text()),
      ACCOUNT(json["ACCOUNT"].Text()),
      ACCESS_TOKEN(json["ACCESS_TOKEN"].AsString()),
      IS_ACTIVATION(json["IS_ACTIVATION"].AsInt32()),
      UNFREEZE_TIME(json["UNFREEZE_TIME"].AsInt32()),
      IS_GUEST(json["IS_GUEST"].AsInt32()),
      AGE(json["AGE"].AsInt32()) {}

JsonValue PellUserInfo::ToLoggableJson() const {
  return JsonValue::Object({{"OPEN_ID", OPEN_ID},
                            {"ACCOUNT", ACCOUNT},
                            {"IS_ACTIVATION", IS_ACTIVATION},
                            {"UNFREEZE_TIME", UNFREEZE_TIME},
                            {"IS_GUEST", IS_GUEST},
                            {"AGE", AGE}});
}

PellUserInfoInland::PellUserInfoInland(const JsonValue& json)
    : PellUserInfo(json), IS_ADULT(json["IS_ADULT"].AsInt32()), IS_REAL(json["IS_REAL"].AsInt32()) {}

JsonValue PellUserInfoInland::ToLoggableJson() const {
  return PellUserInfo::ToLoggableJson().With("IS_ADULT", IS_ADULT).With("IS_REAL", IS_REAL);
}

PellUserInfoOversea::PellUserInfoOversea(const JsonValue& json)
    : PellUserInfo(json),
      IS_THIRD(json["IS_THIRD"].AsInt32()),
      THIRD_PLATFORM(json["THIRD_PLATFORM"].Text()),
      IS_THIRD_BINDING(json["IS_THIRD_BINDING"].AsInt32()) {}

JsonValue PellUserInfoOversea::ToLoggableJson() const {
  return PellUserInfo::ToLoggableJson()
      .With("IS_THIRD", IS_THIRD)
      .With("THIRD_PLATFORM", THIRD_PLATFORM)
      .With("IS_THIRD_BINDING", IS_THIRD_BINDING);
}

}  // namespace NkPlatform
