#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "GameMain/Scripts/Runtime/Extension/Timer/CancellationToken.h"
#include "GameMain/Scripts/Runtime/Extension/Timer/MultiMap.h"
#include "foundation/Queue.h"
#include "host/framework/FrameworkComponent.h"

namespace NkGame {

/// Timers in milliseconds of the wall clock, run on the main thread by the frame's step. Those due at the
/// same time run in the order they were registered. A step in which none is due costs the same however many
/// there are, but for their update callbacks.
///
/// Any callback may add, cancel, pause, resume or retime any timer. An error in an update callback is logged.
/// One in a due timer's callback also ends the step, and the timers that were due with it run in the next.
/// An unknown id is logged and changes nothing.
class TimerComponent final : public NkHost::FrameworkComponent {
 public:
  using CancellationToken = FrameworkExtensions::CancellationToken;
  /// Called every frame with the milliseconds left, which are negative when the timer is overdue.
  using UpdateCallback = NkBase::Action<std::int64_t>;

  enum class TimerType { None, OnceWait, Once, Repeated };

  /// Answers the timer's id. Ids count from 0 through the process and go on from the largest int to the
  /// least, so one is handed out again only after 2^32 timers, and never while a timer that has it is running
  /// or paused. A negative time is logged, and is due at the next step.
  int AddOnceTimer(std::int64_t time, NkBase::Action<> callback, UpdateCallback updateCallBack = {});
  /// Runs `repeatCount` times, or without end when that is below 1. Each period starts when the one before
  /// it has run, not when that was due.
  int AddRepeatedTimer(std::int64_t time, int repeatCount, NkBase::Action<> callback,
                       UpdateCallback updateCallback = {});
  void AddRepeatedTimer(int& id, std::int64_t time, int repeatCount, NkBase::Action<> callback,
                        UpdateCallback updateCallback = {});
  /// Runs in the first step that is at least a millisecond away.
  int AddFrameTimer(NkBase::Action<> callback);

  /// True when the time has run out, false when the token fires first. A time below 1 is true at once. A
  /// token that has fired already does not cancel the wait.
  NkBase::Task<bool> OnceTimerAsync(std::int64_t time,
                                    std::optional<CancellationToken> cancellationToken = {});
  NkBase::Task<bool> FrameAsync(std::optional<CancellationToken> cancellationToken = {});

  /// Whether the timer is running or paused.
  bool IsExistTimer(int id) const;
  void CancelTimer(int id);
  void PauseTimer(int id);
  void ResumeTimer(int id);
  /// Adds `time` to the current period. It is added to the later ones too when `isChangeRepeat` is set or
  /// the timer is paused.
  void ChangeTime(int id, std::int64_t time, bool isChangeRepeat = false);

 private:
  struct Timer;
  struct PausedTimer;

  int Start(const std::shared_ptr<Timer>& timer);
  void AddTimer(std::int64_t tillTime, int id);
  void Unschedule(Timer& timer);
  void RemoveTimer(int id);

  void OnUpdate() override;
  void RunUpdateCallbacks();
  void CollectDueTimers();
  void Run(Timer& timer);

  std::unordered_map<int, std::shared_ptr<Timer>> m_Timers;  // the running ones
  std::unordered_map<int, std::shared_ptr<PausedTimer>> m_PausedTimer;
  std::map<int, std::shared_ptr<Timer>> m_UpdateTimer;
  // The id of a removed timer stays until it comes due.
  FrameworkExtensions::Timer::MultiMap<std::int64_t, int> m_TimeId;
  NkBase::Queue<int> m_TimeOutTimerIds;
  std::int64_t m_MinTime = 0;  // nothing is due before it
};

}  // namespace NkGame
