/*
 * Sends each line to the installed helper, or to the engine log when there is none; the listeners
 * hear a fatal line first.
 */
#include "host/framework/Log.h"

#include <mutex>

#include "host/engine/EngineLog.h"

namespace NkHost {
namespace {

std::mutex s_HelperMutex;
std::shared_ptr<ILogHelper> s_Helper;

std::shared_ptr<ILogHelper> Helper() {
  // The caller gets its own reference, so the helper outlives a replacement during its call, and
  // it logs without the lock held.
  const std::lock_guard lock(s_HelperMutex);
  return s_Helper;
}

}  // namespace

void Log::SetHelper(std::shared_ptr<ILogHelper> helper) {
  const std::lock_guard lock(s_HelperMutex);
  // The parameter now holds the old helper and is destroyed after the lock is released.
  s_Helper.swap(helper);
}

NkBase::SharedListenerList<void(std::string_view)>& Log::FatalLogged() {
  static NkBase::SharedListenerList<void(std::string_view)> listeners;
  return listeners;
}

void Log::Write(FrameworkLogLevel level, std::string_view message) {
  if (level == FrameworkLogLevel::Fatal) FatalLogged()(message);
  if (const auto helper = Helper()) return helper->Log(level, message);
  if (level > FrameworkLogLevel::Warning) return EngineLog::Error(message);
  EngineLog::Write(level == FrameworkLogLevel::Warning ? LogChannel::Warning : LogChannel::Info, message);
}

}  // namespace NkHost
