/*
 * Plain records with no behaviour of their own, in which the numbers declared here start at zero
 * and the texts start empty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/PellSDKPcUserInfo.h"

// Records of the publisher's SDKs that only the game logic makes.
namespace Rv3::SDK::Define {

struct PellSDKAndroidUserInfo {
  std::int32_t IS_ADULT = 0;
  std::int32_t IS_ACTIVATION = 0;
  std::int32_t AGE = 0;
  // SdkLog forbids access tokens in its lines, so this record must not be logged whole.
  std::string ACCESS_TOKEN;
  std::int32_t IS_GUEST = 0;
  std::int32_t UNFREEZE_TIME = 0;
  std::int32_t IS_REAL = 0;
  std::string OPEN_ID;
  std::string ACCOUNT;
};

struct PellSDKOverSeasUserInfo {
  std::string OPEN_ID;
  std::string ACCESS_TOKEN;
  std::string ACCOUNT;
  std::int32_t IS_ACTIVATION = 0;
  std::int32_t IS_THIRD = 0;
  std::string THIRD_PLATFORM;
  std::int32_t IS_THIRD_BINDING = 0;
  std::int32_t IS_GUEST = 0;
  std::int32_t UNFREEZE_TIME = 0;
};

// The user record is held by value, so its presence says nothing about the outcome.
struct PellSDKResponseInfo {
  std::int32_t code = 0;
  std::string msg;
  PellSDKPcUserInfo data;
};

struct SteamUserInfo {
  std::string STEAM_ID;
  std::string STEAM_CLIENT_LANGUAGE;
};

struct ChangeSDKServerParam {
  std::string SDK_ACCOUNT_BASE_URL;
  std::string SDK_CONFIG_BASE_URL;
};

}  // namespace Rv3::SDK::Define
