/*
 * Keeps a list of callbacks that all copies of a token share, and empties it for good on firing.
 * Cancel fires at once, CancelAfter through a timer; both end in Invoke.
 */
#include "GameMain/Scripts/Runtime/Extension/Timer/CancellationToken.h"

#include <algorithm>

#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"
#include "GameMain/Scripts/Runtime/GameModule.h"
#include "host/framework/Log.h"

namespace FrameworkExtensions {

void CancellationToken::Add(NkBase::Action<> callback) const {
  Actions& actions = *m_Actions;
  if (!actions || !callback || std::ranges::find(*actions, callback) != actions->end()) return;
  actions->push_back(std::move(callback));
}

void CancellationToken::Remove(const NkBase::Action<>& callback) const {
  if (Actions& actions = *m_Actions) std::erase(*actions, callback);
}

void CancellationToken::Cancel() const {
  if (HasCallbacks()) Invoke();
}

void CancellationToken::CancelAfter(std::int64_t afterTimeCancel) const {
  if (HasCallbacks()) InvokeAfter(*this, afterTimeCancel).Forget();
}

// Holds its own copy of the token, which keeps the shared list alive during the wait. Callbacks
// added meanwhile are called too, and if Cancel came first, Invoke finds nothing.
NkBase::Task<> CancellationToken::InvokeAfter(CancellationToken token, std::int64_t time) {
  const NkBase::Task<bool> wait = NkGame::GameModule::Timer()->OnceTimerAsync(time);
  co_await wait;
  token.Invoke();
}

bool CancellationToken::HasCallbacks() const {
  const Actions& actions = *m_Actions;
  return actions && !actions->empty();
}

// Each on its own: one that throws must not keep a later one, such as a wait's, from ending its wait.
void CancellationToken::Invoke() const {
  // Taken out before any call, so a callback that adds, removes or cancels cannot disturb the
  // loop.
  const Actions taken = std::exchange(*m_Actions, std::nullopt);
  if (!taken) return;
  for (const NkBase::Action<>& action : *taken) {
    try {
      action();
    } catch (...) {
      NkHost::Log::Error(NkBase::Describe(std::current_exception()));
    }
  }
}

}  // namespace FrameworkExtensions
