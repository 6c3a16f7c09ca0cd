#pragma once

namespace NkHost {

/// What a build does with its debug symbols.
struct CrashToolOptions {
  bool uploadSymbols = true;
  bool uploadDevelopmentSymbols = false;
  bool ignoreUploadErrors = false;
};

/// Run by the crash-report service's build tools.
class CrashToolConfiguration {
 public:
  virtual ~CrashToolConfiguration() = default;
  virtual void Configure(CrashToolOptions& options) const = 0;
};

}  // namespace NkHost
