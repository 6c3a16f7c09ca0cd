/*
 * Plays ad callbacks from a queue, one step per frame. Load and Notify add their steps through
 * Later, which starts a runner when none is at work, and the runner ends when the queue is empty.
 */
#include "sample/device/SimulatedAdNetwork.h"

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkSample {

using NkHost::AdListeners;

SimulatedAdNetwork::~SimulatedAdNetwork() {
  if (m_Runner) m_Runner->Abandon();
}

void SimulatedAdNetwork::Later(NkBase::Action<> step) {
  m_Steps.push_back(std::move(step));
  // A running step stays at the front until it has finished, so a step that queues another makes
  // the size 2 and no second runner starts.
  if (m_Steps.size() == 1) m_Runner = RunSteps();
}

NkBase::Task<> SimulatedAdNetwork::RunSteps() {
  for (; !m_Steps.empty(); m_Steps.pop_front()) {
    co_await NkHost::Engine::NextFrame();
    NkHost::EngineLog::Guard(m_Steps.front());
  }
}

void SimulatedAdNetwork::Notify(const AdListeners& listeners, NkHost::AdNotice notice) {
  // The listeners are captured by reference: they must outlive the step, and those added before it
  // runs are called too.
  Later([&listeners, sent = std::move(notice)] { listeners(sent); });
}

void SimulatedAdNetwork::Load(const std::string& adUnit, const AdListeners& onLoaded,
                              const AdListeners& onFailed) {
  Record("Load " + adUnit);
  if (!loadSucceeds) return Notify(onFailed, {adUnit, "no fill"});
  Later([this, adUnit, &onLoaded] {
    adReady = true;
    onLoaded({adUnit});
  });
}

}  // namespace NkSample
