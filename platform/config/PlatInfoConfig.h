#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/OrderedMap.h"
#include "platform/config/ServerInfoData.h"

namespace NkPlatform {

/// What the publisher's services have said of addresses and versions. This plain form, for builds without the
/// SDK, reads none of their records; PellPlatInfoConfig does.
class PlatInfoConfig {
 public:
  using ServerList = NkBase::OrderedMap<std::string, std::string>;

  /// In hours, and in seconds.
  static constexpr std::int32_t TimeZone = 8;
  static constexpr std::int32_t TimeZoneDelta() { return TimeZone * 3600; }

  virtual ~PlatInfoConfig() = default;

  /// Forgets the server entries and the chosen one.
  virtual void Initilize();
  /// Makes the two collections anew. The argument is not read.
  virtual void SetRootUrl(const std::string& json);
  virtual void SetCollectRes(const std::string& /*json*/) {}
  virtual void SetCollectRes(const std::string& /*resURL*/, bool /*isAudit*/) {}
  virtual void SetGameRes(const std::string& /*json*/) {}
  virtual void SetNoticeURL(const std::string& url) { m_NoticeUrl = url; }
  virtual void SetGateInfo(const std::string& /*json*/) {}
  virtual void SetVersionInfo(const std::string& json);
  /// Throws FormatError, with the text stored and the list empty, unless it is a JSON object.
  virtual void SetReqServerList(const std::string& configList);

  void ExternalSetPlatInfo(ServerInfoData serverInfoData) { m_CurServerInfo = std::move(serverInfoData); }

  /// Whether the released version is any other than the app's, an older one too. Never in store-review mode
  /// or in a build that is not marked online; otherwise the bridge must have its agent.
  bool CheckForceUpdate() const;

  const std::optional<ServerInfoData>& CurServerInfo() const { return m_CurServerInfo; }
  void SetCurServerInfo(std::optional<ServerInfoData> value) { m_CurServerInfo = std::move(value); }

  /// Store-review mode.
  bool IsAudit() const { return m_IsAudit; }
  void SetIsAudit(bool value) { m_IsAudit = value; }

  /// The addresses of the gate list request and of the version request.
  const std::string& ReqGateUrl() const { return m_ReqGateUrl; }
  void SetReqGateUrl(std::string value) { m_ReqGateUrl = std::move(value); }
  const std::string& ReqResUrl() const { return m_ReqResUrl; }
  void SetReqResUrl(std::string value) { m_ReqResUrl = std::move(value); }

  /// The game server that was chosen from the gate list.
  const std::string& NetServerIpAddr() const { return m_NetServerIpAddr; }
  void SetNetServerIpAddr(std::string value) { m_NetServerIpAddr = std::move(value); }
  std::uint16_t NetServerPort() const { return m_NetServerPort; }
  void SetNetServerPort(std::uint16_t value) { m_NetServerPort = value; }

  /// The version of the asset package.
  const std::string& StcVersion() const { return m_StcVersion; }
  void SetStcVersion(std::string value) { m_StcVersion = std::move(value); }

  /// The released version of the app, and the one under store review.
  const std::string& ResVersion() const { return m_ResVersion; }
  void SetResVersion(std::string value) { m_ResVersion = std::move(value); }
  const std::string& AuditResVersion() const { return m_AuditResVersion; }
  void SetAuditResVersion(std::string value) { m_AuditResVersion = std::move(value); }

  /// The content-delivery base address.
  const std::string& ResUrlCdn() const { return m_ResUrlCdn; }
  void SetResUrlCdn(std::string value) { m_ResUrlCdn = std::move(value); }

  /// What a forced update opens.
  const std::string& AppUpdateUrl() const { return m_AppUpdateUrl; }
  void SetAppUpdateUrl(std::string value) { m_AppUpdateUrl = std::move(value); }

  const std::string& NoticeUrl() const { return m_NoticeUrl; }
  void SetNoticeUrl(std::string value) { m_NoticeUrl = std::move(value); }

  /// The server list as it was received, and as it was read.
  const std::string& ReqServerListJson() const { return m_ReqServerListJson; }
  void SetReqServerListJson(std::string value) { m_ReqServerListJson = std::move(value); }
  const std::optional<ServerList>& ReqServerList() const { return m_ReqServerList; }
  void SetReqServerList(ServerList value) { m_ReqServerList = std::move(value); }

  /// Absent until SetRootUrl.
  std::optional<NkBase::OrderedMap<std::uint32_t, ServerInfoData>> ServerInfoDict;
  std::optional<std::vector<std::string>> ServerBranches;

 private:
  std::optional<ServerInfoData> m_CurServerInfo;
  bool m_IsAudit = false;
  std::string m_ReqGateUrl;
  std::string m_ReqResUrl;
  std::string m_NetServerIpAddr = "dev.nk.example";
  std::uint16_t m_NetServerPort = 22;
  std::string m_StcVersion;
  std::string m_ResVersion;
  std::string m_AuditResVersion;
  std::string m_ResUrlCdn;
  std::string m_AppUpdateUrl;
  std::string m_NoticeUrl = "https://notice-test.nk.example/rv3/game_notice?game_channel_id=11&type_id=1";
  std::string m_ReqServerListJson;
  std::optional<ServerList> m_ReqServerList;
};

}  // namespace NkPlatform
