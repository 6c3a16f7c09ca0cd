#pragma once

#include "host/device/CrashToolOptions.h"

namespace NkPlatform {

/// Keeps the build tools from uploading symbols.
class CrashReportCliConfiguration final : public NkHost::CrashToolConfiguration {
 public:
  void Configure(NkHost::CrashToolOptions& options) const override {
    options.uploadSymbols = false;
    options.uploadDevelopmentSymbols = false;
    options.ignoreUploadErrors = true;
  }
};

}  // namespace NkPlatform
