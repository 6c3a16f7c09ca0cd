#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Delegate.h"
#include "host/engine/Component.h"
#include "platform/sdk/PellUserInfo.h"
#include "platform/sdk/PlayGamesResult.h"

namespace NkPlatform {

/// Takes the engine messages by which the publisher's SDK answers: the message "OnX" raises the event `onX`,
/// if that is bound. A payload that it reads and cannot, being malformed or longer than
/// JsonValue::MAX_RECORD_LENGTH, ends in an error in the engine log and raises nothing, except that the game
/// services' events get a failed result and `onInit` gets neither a MAC nor a UUID.
///
/// The five answers that carry a user are also reported to the tracker, without the access token.
class PellSDKListener final : public NkHost::Component {
 public:
  /// The scene object that the SDK sends to.
  static constexpr std::string_view OBJECT_NAME = "PellSDKListener";

  /// Takes the MAC and the UUID.
  NkBase::Action<std::string, std::string> onInit;
  /// The record is of the channel's own form.
  NkBase::Action<PellUserInfoPtr> onLogin;
  NkBase::Action<PellUserInfoPtr> onAccountInfoRefresh;
  NkBase::Action<PellUserInfoPtr> onRegister;
  NkBase::Action<> onLogout;
  NkBase::Action<PellUserInfoPtr> onAccountSwitch;
  NkBase::Action<PellUserInfoPtr> onGuestBindPhoneSwitch;
  /// Takes the access token.
  NkBase::Action<std::optional<std::string>> onAntiAddictionOut;
  NkBase::Action<bool> onHaveNewMsg;
  NkBase::Action<std::string> onGetGameResUrls;
  NkBase::Action<std::string> onGetCollectRes;
  NkBase::Action<std::string> onShareDone;
  NkBase::Action<PlayGamesResult> onPlayGamesSignIn;
  NkBase::Action<PlayGamesAchievementResult> onPlayGamesAchievement;
  NkBase::Action<PlayGamesAchievementResult> onPlayGamesUnlockAchievement;
  NkBase::Action<PlayGamesIncrementAchievementResult> onPlayGamesIncrementAchievement;
  NkBase::Action<PlayGamesResult> onPlayGamesShowAchievements;
  NkBase::Action<PlayGamesUnlockedAchievementsResult> onPlayGamesUnlockedAchievements;

  bool OnMessage(std::string_view name, const std::string& payload) override;

 private:
  void OnCreate() override;

  bool OnAccountMessage(std::string_view name, const std::string& payload) const;
  bool OnPlayGamesMessage(std::string_view name, const std::string& payload) const;
  void OnInit(const std::string& payload) const;
  void OnLogin(const std::string& payload) const;
  void OnAntiAddictionOut(const std::string& payload) const;
};

}  // namespace NkPlatform
