#include "platform/ads/PendingLoad.h"

#include <utility>

#include "host/engine/Engine.h"

namespace Rv3::SDK {

using NkHost::Engine;

void PendingLoad::Await(NkBase::Action<bool> callback) {
  const NkBase::Action<bool> replaced = std::exchange(m_Callback, std::move(callback));
  StopWaiting();
  if (m_Callback) m_GiveUp = GiveUpLater(this);
  if (replaced) replaced(false);
}

void PendingLoad::Answer(bool loaded) {
  StopWaiting();
  // Taken first: the caller may ask for the next ad.
  if (const auto done = std::exchange(m_Callback, {})) done(loaded);
}

NkBase::Task<> PendingLoad::GiveUpLater(PendingLoad* load) {
  const NkHost::Duration asked = Engine::Clock().ActiveTime();
  do {
    co_await Engine::NextFrame();
  } while (Engine::Clock().ActiveTime() - asked < LOAD_TIMEOUT);
  load->Answer(false);
}

void PendingLoad::StopWaiting() {
  // Nothing happens to the one that is giving up now.
  if (const auto giveUp = std::exchange(m_GiveUp, std::nullopt)) giveUp->Abandon();
}

}  // namespace Rv3::SDK
