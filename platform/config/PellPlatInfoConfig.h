#pragma once

#include <string>

#include "platform/config/PlatInfoConfig.h"

namespace NkPlatform {

/// Reads the publisher's JSON records. A malformed or incomplete one throws, and what was read up to there
/// keeps its new value. So does one longer than JsonValue::MAX_RECORD_LENGTH, before anything is read.
class PellPlatInfoConfig : public PlatInfoConfig {
 public:
  /// Reads the two request addresses, then the store-review flag.
  void SetCollectRes(const std::string& json) override;
  /// An empty address leaves that of the version request as it is.
  void SetCollectRes(const std::string& resURL, bool isAudit) override;
  /// Reads the notice address, if the record has one.
  void SetGameRes(const std::string& json) override;
  /// Chooses one "host:port" of the list at random.
  void SetGateInfo(const std::string& json) override;
  void SetVersionInfo(const std::string& json) override;
};

}  // namespace NkPlatform
