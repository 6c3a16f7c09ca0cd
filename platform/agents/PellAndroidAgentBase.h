#pragma once

#include <string>
#include <string_view>

#include "platform/agents/PellAccountAgent.h"
#include "platform/sdk/PellSDKAgent.h"

namespace Rv3::SDK {

/// The calls that the inland and the oversea Android SDK have in common. An InteropError reaches the caller,
/// except where an operation says otherwise.
class PellAndroidAgentBase : public PellAccountAgent {
 public:
  static constexpr std::string_view C_SDK_HELPER = NkPlatform::PellSDKAgent::JAVA_CLASS_NAME;

  /// Whoever is logged in, and before that too.
  std::int32_t Age() const override { return 18; }

  /// Once the SDK has initialised, this answers at once with nothing.
  void Initialize(SdkCallback initDone) final;
  void OnInitFailed() override;
  void GetCollectRes(SdkCallback action) override;
  /// Asks for the agent's own game version, whatever `version` is.
  void GetGameResUrls(const std::string& version, SdkCallback onGetUrl) override;

  void Login(NkBase::Action<> loginDone) override;
  void LogOut() override;
  void SwitchAccount(NkBase::Action<> done) override;
  void OnAccountSwitch(const NkPlatform::PellUserInfoPtr& userInfo) override;
  void OnAccountInfoRefresh(const NkPlatform::PellUserInfoPtr& info) override { mPellUserInfo = info; }
  void UserCenter() override;
  void CustomerCenter() override;
  void CheckCustomNewMsg() override;
  void AttentionTimeOver() override;
  void AttentionNonageCantPlay(const std::string& canPlayTimeStartH,
                               const std::string& canPlayTimeEndH) override;

  void StatsEventCustomSet(const std::string& eventName, const EventParams& eventParamsDic) override;
  void AppReview() override;
  void ChangeSDKLanguage(const std::string& languageCode) override;
  void RequestPermissionsNecessary(const std::string& permissionJAStr) override;
  void ShareImg(std::int32_t shareType, const std::string& imgJPGFilePath,
                NkBase::Action<std::string> onShareDone) override;
  /// Starts the app afresh and kills this process.
  void Reboot() override;

  /// These log an InteropError and go on: the app keeps running, the answer is false, the space is not known.
  void CloseApplication() override;
  bool OpenApplicationURL(const std::string& url) override;
  std::int64_t GetFreeDiskSpace() override;

 protected:
  PellAndroidAgentBase(std::string config, std::string version);

  /// Where the lines of Initialize go.
  virtual void LogInitStep(const std::string& line) const = 0;
  virtual void CallInit() = 0;

  /// The SDK's bridge class.
  NkHost::AndroidObject mCustomAndroidJavaClass;
};

}  // namespace Rv3::SDK
