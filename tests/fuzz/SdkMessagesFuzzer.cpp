#include "foundation/Errors.h"
#include "host/engine/SceneObject.h"
#include "platform/sdk/PellSDKListener.h"
#include "platform/sdk/PellSDKPcUserInfo.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {
namespace {

using namespace NkPlatform;
using Rv3::SDK::PlatformLoginManager;

/// Some payloads are read only when their event is bound.
PellSDKListener& BoundListener() {
  PellSDKListener& listener = *NkHost::SceneObject::Create("Listener")->AddComponent<PellSDKListener>();
  const auto ignore = [](auto&... events) { ((events = [](const auto&...) {}), ...); };
  ignore(listener.onInit, listener.onAntiAddictionOut, listener.onPlayGamesSignIn,
         listener.onPlayGamesAchievement, listener.onPlayGamesUnlockAchievement,
         listener.onPlayGamesIncrementAchievement, listener.onPlayGamesShowAchievements,
         listener.onPlayGamesUnlockedAchievements);
  listener.onLogin = listener.onAccountSwitch = [](const PellUserInfoPtr& user) {
    Require(!user->ToLoggableJson().Has("ACCESS_TOKEN"), "The access token would be logged.");
  };
  return listener;
}

}  // namespace

/// The input is the name of a message, a space and its payload. The name "Token" stands for a PC access
/// token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzGame game;
  static PellSDKListener& listener = BoundListener();
  const auto [name, payload] = SplitName({data, size});
  if (name == "Token") {
    Rv3::SDK::Define::PellSDKPcUserInfo().GenOpenId(payload);
    return 0;
  }

  // The channel decides how a login is read.
  PlatformLoginManager::Instance().SetChannel(size % 2 == 0 ? PlatformLoginManager::PELL_OVERSEA
                                                            : PlatformLoginManager::TAPTAP);
  try {
    listener.OnMessage(name, payload);
  } catch (const NkBase::FormatError&) {
  } catch (const NkBase::InvalidCastError&) {
  }
  return 0;
}

}  // namespace NkTest
