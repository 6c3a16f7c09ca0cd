#pragma once

#include <optional>
#include <utility>

#include "platform/ads/IAdRewardInterface.h"

namespace Rv3::SDK {

/// The caller who waits for the outcome of the ad on screen, and is told it once.
///
/// A reward comes while its ad is still open, so the caller may have asked for the next ad before that one
/// closes. That close is not the next ad's.
class PendingAd {
 public:
  /// Says whether the caller's ad may be shown. While an earlier caller still waits it may not, and this one
  /// is told FAIL: taking the earlier one's place would take their reward.
  [[nodiscard]] bool TryAwait(NkBase::Action<ADState> action) {
    if (m_Caller) {
      if (action) action(ADState::FAIL);
      return false;
    }
    m_Caller = std::move(action);
    return true;
  }

  void OnRewarded() {
    if (!m_Caller || m_RewardedAdIsOpen) return;
    m_RewardedAdIsOpen = true;
    Answer(ADState::FINISH);
  }

  void OnClosed() {
    if (!std::exchange(m_RewardedAdIsOpen, false)) Answer(ADState::FAIL);
  }

  void OnDisplayFailed() { Answer(ADState::FAIL); }

 private:
  void Answer(ADState state) {
    if (const auto caller = std::exchange(m_Caller, {}).value_or(nullptr)) caller(state);
  }

  std::optional<NkBase::Action<ADState>> m_Caller;  // absent while no ad is awaited
  bool m_RewardedAdIsOpen = false;
};

}  // namespace Rv3::SDK
