#pragma once

#include <memory>
#include <string>

#include "host/device/CrashReportOptions.h"

namespace NkHost {

/// Carries events to the crash-report service.
class ICrashTransport {
 public:
  virtual ~ICrashTransport() = default;

  /// Called on the thread that reports.
  virtual void Send(const CrashEvent& event, const CrashReportOptions& options) = 0;
};

/// The crash-report client. From Start to Stop it reports the engine log's errors and exceptions and what it
/// is handed; at other times events and breadcrumbs are dropped. Any thread may report.
class CrashReporter {
 public:
  /// Does not start if the configuration leaves reporting off or without an address, or rules out the editor
  /// that this is.
  static void Start(const CrashReportConfiguration& configuration,
                    std::shared_ptr<ICrashTransport> transport);
  static void Stop();

  /// Every later event carries it. It may be set before Start.
  static void SetContext(const std::string& name, CrashEvent::Values values);

  static void AddBreadcrumb(Breadcrumb breadcrumb);
  static void Capture(CrashEvent event);
};

}  // namespace NkHost
