#include "platform/config/PlatInfoConfig.h"

#include "NkLibs/NkVersion.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/sdk/SdkLog.h"

namespace NkPlatform {

using Rv3::SDK::SdkLog;

void PlatInfoConfig::Initilize() {
  if (ServerInfoDict) ServerInfoDict->Clear();
  m_CurServerInfo.reset();
}

void PlatInfoConfig::SetRootUrl(const std::string&) {
  ServerInfoDict.emplace();
  ServerBranches.emplace();
}

void PlatInfoConfig::SetVersionInfo(const std::string& json) {
  SdkLog::Debug("[SDK] SetVersionInfo:{0}", json);
}

void PlatInfoConfig::SetReqServerList(const std::string& configList) {
  m_ReqServerListJson = configList;
  ServerList& servers = m_ReqServerList.emplace();
  for (const auto& [name, value] : Rv3::SDK::JsonValue::ParseObject(m_ReqServerListJson).Members()) {
    servers.Add(name, value.Text());
  }
}

bool PlatInfoConfig::CheckForceUpdate() const {
  const auto& bridge = Rv3::SDK::PlatformLoginManager::Instance();
  if (!NkLibs::NkVersion::IsOnline || bridge.IsAudit()) return false;
  if (!bridge.AccountAgent()) throw NkBase::NullReferenceError("There is no account agent.");

  const std::string& localVersion = bridge.AccountAgent()->gameVersion;
  SdkLog::Debug("[SDK] 检查强更，sdk 版本={0}，本地版本={1}", m_ResVersion, localVersion);
  return m_ResVersion != localVersion;
}

}  // namespace NkPlatform
