/*
 * Gathers breadcrumbs and contexts in one process-wide scope and hands events to a transport on
 * the thread that reports. Start listens to the engine log and publishes an immutable Client;
 * OnLogLine can turn a line into an event, a breadcrumb or both. AddBreadcrumb and Capture copy
 * the client pointer under the mutex and call its filters without the lock, so Stop may run
 * meanwhile and a report under way still finishes with the options it began with.
 */
#include "host/device/CrashReporter.h"

#include <array>
#include <deque>
#include <mutex>
#include <random>

#include <execinfo.h>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkHost {
namespace {

struct Client {
  CrashReportOptions options;
  std::shared_ptr<ICrashTransport> transport;
};

/// The mutex is never held across a call out: lines arrive here under the engine log's own lock.
struct Scope {
  std::mutex mutex;
  std::shared_ptr<const Client> client;
  std::map<std::string, CrashEvent::Values> contexts;
  std::deque<Breadcrumb> breadcrumbs;
};

/// Never destroyed: a static's destructor may still log.
Scope& TheScope() {
  static Scope& scope = *new Scope;
  return scope;
}

std::shared_ptr<const Client> RunningClient() {
  const std::lock_guard lock(TheScope().mutex);
  return TheScope().client;
}

// The levels are ordered, so a threshold of Info or Warning lets the text through and Error
// silences it.
void Warn(const CrashReportOptions& options, const std::string& text) {
  if (options.diagnostics && options.diagnosticsLevel <= CrashLevel::Warning) EngineLog::Warning(text);
}

bool IsEditor() {
  const RuntimePlatform platform = Engine::App().platform;
  return platform == RuntimePlatform::MacEditor || platform == RuntimePlatform::WindowsEditor;
}

bool IsSampled(double rate) {
  thread_local std::minstd_rand generator{std::random_device()()};
  // The drawn value lies in [0, 1), so a rate of 1 keeps every event and 0 keeps none.
  return std::uniform_real_distribution()(generator) < rate;
}

std::vector<const void*> StackTrace() {
  std::array<void*, 64> frames{};
  // backtrace returns how many frames it filled in, at most 64, so the outermost callers of a
  // deeper stack are cut off.
  return {frames.begin(), frames.begin() + backtrace(frames.data(), frames.size())};
}

void OnLogLine(LogChannel channel, std::string_view text) {
  const auto client = RunningClient();
  if (!client) return;

  const auto record = [&](bool asBreadcrumb, CrashLevel level) {
    // The event goes out before its own line becomes a breadcrumb, so its trail holds what led up
    // to the error and not the error itself.
    if (level == CrashLevel::Error) CrashReporter::Capture({.level = level, .message = std::string(text)});
    if (asBreadcrumb) CrashReporter::AddBreadcrumb({level, std::string(text)});
  };
  const CrashReportOptions::LogKinds& kinds = client->options.logBreadcrumbs;
  switch (channel) {
    case LogChannel::Info: return record(kinds.info, CrashLevel::Info);
    case LogChannel::Warning: return record(kinds.warnings, CrashLevel::Warning);
    case LogChannel::Error: return record(kinds.errors, CrashLevel::Error);
    case LogChannel::Exception: return record(kinds.exceptions, CrashLevel::Error);
  }
}

}  // namespace

void CrashReporter::Start(const CrashReportConfiguration& configuration,
                          std::shared_ptr<ICrashTransport> transport) {
  // The running client is removed first, so a start that returns early below leaves reporting off.
  Stop();
  CrashReportOptions options;
  configuration.Configure(options);
  if (!options.enabled || (IsEditor() && !options.captureInEditor)) return;
  if (options.address.empty() || !transport) return Warn(options, "Crash reports have nowhere to go.");

  // Called before the scope's mutex is taken, because lines arrive under the log's lock and then
  // want that mutex. A line that comes before the client is published finds none and is ignored.
  EngineLog::AddListener(&OnLogLine);
  const std::lock_guard lock(TheScope().mutex);
  TheScope().client = std::make_shared<const Client>(Client{std::move(options), std::move(transport)});
}

void CrashReporter::Stop() {
  EngineLog::RemoveListener(&OnLogLine);
  // If this holds the last reference, the transport is destroyed after the unlock, so a destructor
  // that calls the reporter does not block on the mutex.
  std::shared_ptr<const Client> stopped;  // outlives the lock
  const std::lock_guard lock(TheScope().mutex);
  stopped.swap(TheScope().client);
  // The contexts stay, so those set before Start, which itself calls Stop, still reach its events.
  TheScope().breadcrumbs.clear();
}

void CrashReporter::SetContext(const std::string& name, CrashEvent::Values values) {
  const std::lock_guard lock(TheScope().mutex);
  TheScope().contexts[name] = std::move(values);
}

void CrashReporter::AddBreadcrumb(Breadcrumb breadcrumb) {
  const auto client = RunningClient();
  if (!client) return;
  const CrashReportOptions& options = client->options;
  if (options.beforeBreadcrumb && !options.beforeBreadcrumb(breadcrumb)) return;

  Scope& scope = TheScope();
  const std::lock_guard lock(scope.mutex);
  scope.breadcrumbs.push_back(std::move(breadcrumb));
  // The oldest one makes room; with a maximum of 0 the one just added is removed at once.
  if (scope.breadcrumbs.size() > options.maxBreadcrumbs) scope.breadcrumbs.pop_front();
}

void CrashReporter::Capture(CrashEvent event) {
  thread_local bool sending = false;  // an error that is logged while sending must not be sent in turn
  const auto client = RunningClient();
  if (!client || sending || !IsSampled(client->options.eventSampleRate)) return;

  const CrashReportOptions& options = client->options;
  event.environment = options.environment;
  if (options.attachStackTrace) event.stackTrace = StackTrace();
  {
    Scope& scope = TheScope();
    // Copied under the lock so that the filter and the transport can run without it and may add
    // breadcrumbs themselves.
    const std::lock_guard lock(scope.mutex);
    event.contexts = scope.contexts;
    event.breadcrumbs.assign(scope.breadcrumbs.begin(), scope.breadcrumbs.end());
  }

  sending = true;
  // An exception that got past this point would leave the flag set and silence this thread's later
  // events.
  try {
    if (!options.beforeSend || options.beforeSend(event)) client->transport->Send(event, options);
  } catch (...) {
    Warn(options, "A crash report was lost. " + NkBase::Describe(std::current_exception()));
  }
  sending = false;
}

}  // namespace NkHost
