#include "platform/config/PellPlatInfoConfig.h"

#include <stdexcept>

#include "host/engine/Engine.h"
#include "platform/sdk/JsonValue.h"
#include "platform/sdk/SdkText.h"

namespace NkPlatform {

using Rv3::SDK::JsonValue;

void PellPlatInfoConfig::SetCollectRes(const std::string& json) {
  const JsonValue record = JsonValue::ParseRecord(json);
  SetReqGateUrl(record.Required("gate_list").Text());
  SetReqResUrl(record.Required("client_res_v1").Text());

  const JsonValue audit = record.Required("is_audit");
  if (!audit.IsInteger()) throw NkBase::InvalidCastError("The JSON member 'is_audit' is not an integer.");
  SetIsAudit(audit.AsInt32() == 1);
}

void PellPlatInfoConfig::SetCollectRes(const std::string& resURL, bool isAudit) {
  if (!resURL.empty()) SetReqResUrl(resURL);
  SetIsAudit(isAudit);
}

void PellPlatInfoConfig::SetGameRes(const std::string& json) {
  const JsonValue record = JsonValue::ParseRecord(json);
  if (record.Has("notice_addr")) SetNoticeUrl(record["notice_addr"].Text());
}

void PellPlatInfoConfig::SetGateInfo(const std::string& json) {
  const std::vector<JsonValue> gates = JsonValue::ParseRecord(json).Required("data").Elements();
  if (gates.empty()) throw std::out_of_range("The gate list is empty.");
  const std::string gate = gates[NkHost::Engine::RandomRange(0, static_cast<int>(gates.size()))].Text();

  // All of it is read before anything is stored, so that a bad entry leaves the last gate whole.
  const std::size_t colon = gate.find(':');
  if (colon == std::string::npos) throw std::out_of_range("The gate has no port.");
  const std::string_view rest = std::string_view(gate).substr(colon + 1);
  const auto port = Rv3::SDK::ParseInteger<std::uint16_t>(rest.substr(0, rest.find(':')));
  if (!port) throw NkBase::FormatError("The gate's port is not a number from 0 to 65535.");

  SetNetServerIpAddr(gate.substr(0, colon));
  SetNetServerPort(*port);
}

void PellPlatInfoConfig::SetVersionInfo(const std::string& json) {
  PlatInfoConfig::SetVersionInfo(json);
  const JsonValue data = JsonValue::ParseRecord(json).Required("data");
  SetStcVersion(data.Required("StcVersion").Text());
  SetResVersion(data.Required("ResVersion").Text());
  SetAuditResVersion(data.Required("AuditResVersion").Text());
  SetResUrlCdn(data.Required("ResUrlCdn").Text());
  SetAppUpdateUrl(data.Required("AppUpdateUrl").Text());
}

}  // namespace NkPlatform
