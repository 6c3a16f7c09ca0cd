/*
 * Appends each crash event to a list under a mutex, so that one thread may report while another
 * reads.
 */
#pragma once

#include <mutex>
#include <vector>

#include "host/device/CrashReporter.h"

namespace NkSample {

/// Keeps the crash reports in place of sending them.
class RecordingCrashTransport final : public NkHost::ICrashTransport {
 public:
  void Send(const NkHost::CrashEvent& event, const NkHost::CrashReportOptions&) override {
    const std::lock_guard lock(m_Mutex);
    m_Events.push_back(event);
  }

  std::vector<NkHost::CrashEvent> Events() const {
    const std::lock_guard lock(m_Mutex);
    // A copy made under the lock, which later reports do not change.
    return m_Events;
  }

 private:
  mutable std::mutex m_Mutex;
  std::vector<NkHost::CrashEvent> m_Events;
};

}  // namespace NkSample
