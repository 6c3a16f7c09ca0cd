#include "platform/agents/WEBGLAccountAgent.h"

#include "NkLibs/NkConst.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace Rv3::SDK {

using NkBase::Format;
using NkLibs::NkConst;

void WEBGLAccountAgent::GetCollectRes(SdkCallback action) {
  AccountAgent::GetCollectRes(action);
  const std::string address =
      Format("{0}/zone/client_res_v1?type_id=1&version={1}&game_channel_id={2}&t={3}", NkConst::SERVER_URL,
             gameVersion, channelId, AppConst::GetNowTimestamp());
  SdkLog::Info("当前webgl平台，手动设置版控url={0}", address);
  NkPlatform::PlatInfoConfig& config = PlatformLoginManager::RequirePlatConfig();
  config.SetCollectRes(address, config.IsAudit());
  if (action) action(address);
}

void WEBGLAccountAgent::GetGameResUrls(const std::string& version, SdkCallback callback) {
  AccountAgent::GetGameResUrls(version, callback);
  const std::string address =
      Format("{0}/rv3/game_notice?type_id=1&game_channel_id={1}", NkConst::SERVER_URL, channelId);
  SdkLog::Info("当前webgl平台，手动设置公告url={0}", address);
  PlatformLoginManager::RequirePlatConfig().SetNoticeURL(address);
  if (callback) callback(std::nullopt);
}

}  // namespace Rv3::SDK
