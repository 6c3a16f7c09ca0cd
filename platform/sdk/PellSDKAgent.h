#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/device/AndroidObject.h"

namespace NkPlatform {

/// Plain calls of the SDK's bridge class, for game logic that goes past the account agent. Before Init each
/// is an InteropError.
class PellSDKAgent {
 public:
  static constexpr std::string_view JAVA_CLASS_NAME = "com.pell.sdk.helper.WbSDKHelper";

  static void Init(const std::string& initParamsJB, const std::string& version);

  static void Login() { s_Bridge.Call("login"); }
  static void Logout() { s_Bridge.Call("logout"); }
  static void UserCenter() { s_Bridge.Call("userCenter"); }
  static void AccountSwitch() { s_Bridge.Call("accountSwitch"); }
  static void UserAgreement() { s_Bridge.Call("userAgreement"); }
  static void RealNameAuth() { s_Bridge.Call("realNameAuth"); }
  static void ExitGame() { s_Bridge.Call("exitGame"); }

  static void RequestPermissionsNecessary(const std::string& permissionJAStr) {
    s_Bridge.Call("requestPermissionsNecessary", permissionJAStr);
  }
  static void RequestPermissionsOptional(const std::string& permissionJAStr) {
    s_Bridge.Call("requestPermissionsOptional", permissionJAStr);
  }
  static void Track(const std::string& eventType, const std::string& eventDataJB) {
    s_Bridge.Call("track", eventType, eventDataJB);
  }

  static void EnterCustomService() { s_Bridge.Call("csEnter", Activity()); }
  static void CheckCustomNewMsg() { s_Bridge.Call("csQueryUnreadMsg", Activity()); }
  static void GetGameResUrls(const std::string& curVersion) { s_Bridge.Call("getGameResUrls", curVersion); }
  static void GetCollectRes(const std::string& curVersion) { s_Bridge.Call("getCollectRes", curVersion); }
  static void ShareImg(std::int32_t shareType, const std::string& imgJPGFilePath) {
    s_Bridge.Call("shareImg", Activity(), shareType, imgJPGFilePath);
  }
  static std::string GetReYunChannelId() { return s_Bridge.Call<std::string>("getReYunChannelId"); }

 private:
  static const NkHost::AndroidObject& Activity();

  static NkHost::AndroidObject s_Bridge;
};

}  // namespace NkPlatform
