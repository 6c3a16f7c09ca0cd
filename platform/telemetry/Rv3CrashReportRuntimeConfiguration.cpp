/*
 * Fills in the crash reporter's options and installs two callbacks that filter and add to what it
 * reports. IsWorthSending judges an event by its tags, while CaptureWarnings looks at breadcrumbs
 * and raises an event of its own for a warning. Configure reads the publisher settings, the app's
 * details and the login manager's channel, so these must be available when it runs.
 */
#include "platform/telemetry/Rv3CrashReportRuntimeConfiguration.h"

#include "NkLibs/NkVersion.h"
#include "foundation/Format.h"
#include "host/device/CrashReporter.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "platform/config/PublisherSettings.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkPlatform {

using namespace NkHost;

namespace {

// Rejects an event on either of two tags: Rv3LogSource with the value LogToConsole, or
// LoggerHelperPruneBreadcrumbs with any value. An event without tags passes.
bool IsWorthSending(const CrashEvent& event) {
  const auto source = event.tags.find("Rv3LogSource");
  if (source != event.tags.end() && source->second == "LogToConsole") return false;
  return !event.tags.contains("LoggerHelperPruneBreadcrumbs");
}

bool CaptureWarnings(const Breadcrumb& breadcrumb) {
  if (breadcrumb.level == CrashLevel::Warning) {
    CrashReporter::Capture({.level = CrashLevel::Warning, .message = breadcrumb.message});
  }
  return true;
}

}  // namespace

void Rv3CrashReportRuntimeConfiguration::Configure(CrashReportOptions& options) const {
  EngineLog::Info("Rv3CrashReportRuntimeConfiguration Configure START ... xxxxx");

  options.enabled = true;
  options.address = Rv3::SDK::PublisherSettings::Get().crashReportUrl;
  // Channel pellOversea, version 1.2 and build 7 on platform P give KV.P.pellOversea.1.2.7. The
  // version's own dots are kept, so the parts cannot be told apart by counting dots.
  options.environment = NkBase::Format("KV.{0}.{1}.{2}.{3}", Engine::App().platform,
                                       Rv3::SDK::PlatformLoginManager::Instance().Channel(),
                                       Engine::App().version, NkLibs::NkVersion::BuildId);
  options.captureInEditor = true;
  options.eventSampleRate = 1;
  options.attachStackTrace = true;
  options.diagnostics = true;
  options.diagnosticsLevel = CrashLevel::Warning;

  options.logBreadcrumbs = {
      .info = false, .warnings = false, .errors = true, .assertions = true, .exceptions = true};
  options.maxBreadcrumbs = 25;
  options.beforeSend = &IsWorthSending;
  options.beforeBreadcrumb = &CaptureWarnings;

  options.nativeCapture = {.android = true, .ios = true, .windows = true, .macOs = true, .linuxOs = true};
  options.lineNumbers = false;
  options.attachScreenshot = false;
  options.traceSampleRate = 1;
  options.compression = CrashReportOptions::Compression::Optimal;
  options.bufferRequests = true;

  EngineLog::Info("Rv3CrashReportRuntimeConfiguration Configure END ...");
}

}  // namespace NkPlatform
