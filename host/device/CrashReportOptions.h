#pragma once

#include <cstddef>
#include <string>

#include "foundation/Delegate.h"
#include "host/device/CrashEvent.h"

namespace NkHost {

/// What CrashReporter reports, and where to.
struct CrashReportOptions {
  enum class Compression { None, Fastest, Optimal };

  /// The kinds of engine log line that become breadcrumbs. This engine logs a failed assertion as an error.
  struct LogKinds {
    bool info = true, warnings = true, errors = true, assertions = true, exceptions = true;
  };

  struct Platforms {
    bool android = false, ios = false, windows = false, macOs = false, linuxOs = false;
  };

  bool enabled = false;
  /// Holds the project's client key, so it is never logged.
  std::string address;
  std::string environment;
  bool captureInEditor = false;
  /// The share of the events that is kept, from 0 to 1.
  double eventSampleRate = 1;
  bool attachStackTrace = false;
  /// Whether the reporter writes its own troubles to the engine log, and from which level up.
  bool diagnostics = false;
  CrashLevel diagnosticsLevel = CrashLevel::Info;

  LogKinds logBreadcrumbs;
  std::size_t maxBreadcrumbs = 100;

  /// The filters say whether to keep what they are shown. They run on the thread that reports.
  NkBase::Delegate<bool(const CrashEvent&)> beforeSend;
  NkBase::Delegate<bool(const Breadcrumb&)> beforeBreadcrumb;

  /// The rest only the device's own library can act on. It gets them through its transport.
  Platforms nativeCapture;
  bool lineNumbers = true;
  bool attachScreenshot = false;
  double traceSampleRate = 0;
  Compression compression = Compression::None;
  bool bufferRequests = false;
};

/// Run by the reporter as it starts.
class CrashReportConfiguration {
 public:
  virtual ~CrashReportConfiguration() = default;
  virtual void Configure(CrashReportOptions& options) const = 0;
};

}  // namespace NkHost
