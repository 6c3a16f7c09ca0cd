/*
 * Passes each line to the listeners and then to one output, or to standard error while none is
 * set. The mutex of the process-wide Sinks stays locked through these calls, so lines from several
 * threads come one after another.
 */
#include "host/engine/EngineLog.h"

#include <cstdio>
#include <mutex>

#include "foundation/ListenerList.h"

namespace NkHost {
namespace {

struct Sinks {
  std::recursive_mutex mutex;  // a listener may log
  EngineLog::Listener output;
  NkBase::ListenerList<LogChannel, std::string_view> listeners;
};

/// Never destroyed: a static's destructor may still log.
Sinks& TheSinks() {
  static Sinks& sinks = *new Sinks;
  return sinks;
}

}  // namespace

void EngineLog::Write(LogChannel channel, std::string_view text) {
  Sinks& sinks = TheSinks();
  const std::lock_guard lock(sinks.mutex);
  sinks.listeners(channel, text);
  if (sinks.output) {
    sinks.output(channel, text);
  } else {
    // A string_view need not end in a zero, so the length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
}

void EngineLog::Exception(const std::exception_ptr& error) {
  Write(LogChannel::Exception, NkBase::Describe(error));
}

void EngineLog::SetOutput(Listener output) {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().output = std::move(output);
}

void EngineLog::AddListener(Listener listener) {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().listeners.Add(std::move(listener));
}

// Waits for a Write on another thread to finish, so once this returns no other thread is still
// inside the listener.
void EngineLog::RemoveListener(const Listener& listener) {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().listeners.Remove(listener);
}

}  // namespace NkHost
