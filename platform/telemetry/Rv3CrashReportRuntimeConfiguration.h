#pragma once

#include "host/device/CrashReportOptions.h"

namespace NkPlatform {

/// The game's crash reports: to the production project, under an environment named after platform, channel,
/// version and build.
class Rv3CrashReportRuntimeConfiguration final : public NkHost::CrashReportConfiguration {
 public:
  void Configure(NkHost::CrashReportOptions& options) const override;
};

}  // namespace NkPlatform
