#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdk/JsonValue.h"

namespace NkPlatform {

/// The user, as the publisher's SDK reports them.
struct PellUserInfo {
  PellUserInfo() = default;
  /// Each field from the member of its name, if there is one. A member of the wrong kind is an
  /// InvalidCastError.
  explicit PellUserInfo(const Rv3::SDK::JsonValue& json);
  virtual ~PellUserInfo() = default;

  /// Every field but the access token.
  virtual Rv3::SDK::JsonValue ToLoggableJson() const;

  std::string OPEN_ID;
  std::string ACCOUNT;
  std::string ACCESS_TOKEN;
  std::int32_t IS_ACTIVATION = 0;
  std::int32_t UNFREEZE_TIME = 0;
  std::int32_t IS_GUEST = 0;
  std::int32_t AGE = 0;
};

using PellUserInfoPtr = std::shared_ptr<PellUserInfo>;

inline Rv3::SDK::JsonValue ToLoggableJson(const PellUserInfoPtr& user) {
  return user ? user->ToLoggableJson() : Rv3::SDK::JsonValue();
}

struct PellUserInfoInland : PellUserInfo {
  PellUserInfoInland() = default;
  explicit PellUserInfoInland(const Rv3::SDK::JsonValue& json);

  Rv3::SDK::JsonValue ToLoggableJson() const override;

  std::int32_t IS_ADULT = 0;
  std::int32_t IS_REAL = 0;
};

struct PellUserInfoOversea : PellUserInfo {
  PellUserInfoOversea() = default;
  explicit PellUserInfoOversea(const Rv3::SDK::JsonValue& json);

  Rv3::SDK::JsonValue ToLoggableJson() const override;

  std::int32_t IS_THIRD = 0;
  std::string THIRD_PLATFORM;
  std::int32_t IS_THIRD_BINDING = 0;
};

}  // namespace NkPlatform
