#pragma once

#include <chrono>
#include <optional>

#include "foundation/Delegate.h"
#include "foundation/Task.h"

namespace Rv3::SDK {

/// The caller who waits for an ad to load, and is told once whether it did.
///
/// An ad SDK answers each load with one notice, but a notice may be lost, so a load that has had no answer
/// after LOAD_TIMEOUT is given up: its caller is told that it failed, and the next request loads again. The
/// wait is counted in the engine's active time: a game paused by its time scale still gives up, and a stay
/// in the background counts as one short frame, so the notice that the return brings in is still awaited. The
/// notices name no load: a late one answers whoever waits by then, or nobody, and leaves a loaded ad ready
/// for the next request.
class PendingLoad {
 public:
  static constexpr std::chrono::seconds LOAD_TIMEOUT{60};

  PendingLoad() = default;
  PendingLoad(const PendingLoad&) = delete;
  PendingLoad& operator=(const PendingLoad&) = delete;
  ~PendingLoad() { StopWaiting(); }

  /// Waits for the load that is asked for next; an empty callback waits for nobody. A caller who waited for
  /// an earlier load is told that it failed, last, as they may ask again.
  void Await(NkBase::Action<bool> callback);

  /// Tells the caller who waits, if any.
  void Answer(bool loaded);

 private:
  static NkBase::Task<> GiveUpLater(PendingLoad* load);
  void StopWaiting();

  NkBase::Action<bool> m_Callback;
  std::optional<NkBase::Task<>> m_GiveUp;
};

}  // namespace Rv3::SDK
