#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/ads/IAdRewardInterface.h"

namespace Rv3::SDK {

/// The caller who waits for the outcome of the ad on screen, and is told it once.
///
/// The ad networks' notices name only the ad unit, which every show shares, so an outcome is tied to its
/// show by the order of the notices and by what one ad can send:
/// - A reward comes while its ad is still open, so the caller may have asked for the next ad before that
///   one closes. That close is not the next ad's.
/// - An ad sends one reward at most: a reward while a rewarded ad is still open is a later ad's, as the
///   rewarded one's close was lost.
/// - Nothing tells a lost close or display failure from an ad still on screen. An ad that loaded after a
///   show began and before a request arrived is taken to mean that the ad shown has gone, so that request
///   gives up a caller who still waits and tells them FAIL, as no reward came for their ad. A load that
///   the request itself waits for proves nothing, as an ad may load while another is on screen, so that
///   request is turned away. A lost notice thus costs its own ad and the next request.
/// - A rewarded ad's close is awaited even when the next ad has loaded first: the reward may have asked
///   for that ad.
class PendingAd {
 public:
  /// When a request arrived among the notices. It is taken before the request asks the SDK for anything.
  using Arrival = std::uint64_t;
  [[nodiscard]] Arrival Arrive() { return ++m_Clock; }

  /// Says whether the caller's ad may be shown. While an earlier caller still waits it may not, and this one
  /// is told FAIL: taking the earlier one's place would take their reward.
  [[nodiscard]] bool TryAwait(NkBase::Action<ADState> action, Arrival arrival) {
    if (Refuses(arrival)) {
      if (action) action(ADState::FAIL);
      return false;
    }
    m_FirstLoadSinceShow = NONE;
    // Told last: it may ask for an ad, and this one has the ad.
    Tell(std::exchange(m_Caller, std::move(action)), ADState::FAIL);
    return true;
  }

  /// Whether TryAwait would turn away a request that arrived then.
  [[nodiscard]] bool Refuses(Arrival arrival) const {
    return m_Caller && !(m_FirstLoadSinceShow != NONE && m_FirstLoadSinceShow < arrival);
  }

  void OnLoaded() {
    if (m_FirstLoadSinceShow == NONE) m_FirstLoadSinceShow = ++m_Clock;
  }

  void OnRewarded() {
    m_RewardedAdIsOpen = true;
    Answer(ADState::FINISH);
  }

  void OnClosed() {
    if (!std::exchange(m_RewardedAdIsOpen, false)) Answer(ADState::FAIL);
  }

  void OnDisplayFailed() { Answer(ADState::FAIL); }

 private:
  static void Tell(std::optional<NkBase::Action<ADState>> caller, ADState state) {
    if (const auto action = std::move(caller).value_or(nullptr)) action(state);
  }

  void Answer(ADState state) { Tell(std::exchange(m_Caller, std::nullopt), state); }

  static constexpr Arrival NONE = 0;

  std::optional<NkBase::Action<ADState>> m_Caller;  // absent while no ad is awaited
  bool m_RewardedAdIsOpen = false;
  Arrival m_Clock = NONE;               // counts arrivals and loads
  Arrival m_FirstLoadSinceShow = NONE;  // on that clock
};

}  // namespace Rv3::SDK
