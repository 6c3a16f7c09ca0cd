/*
 * Runs timers by id, once or repeatedly, and lets coroutines wait for them. A timer is in m_Timers
 * while it runs and in m_PausedTimer while it is paused; m_TimeId lists ids by due time. OnUpdate
 * calls the update callbacks, moves due ids to m_TimeOutTimerIds, then runs those. Cancelling a
 * running timer leaves its id in the schedule or queue, where it is skipped when met. DueTime is
 * the schedule's key, so a scheduled timer must be unscheduled before its StartTime or Time
 * changes.
 */
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"

#include <algorithm>
#include <variant>

#include "GameMain/Scripts/Runtime/Extension/Timer/SerialIds.h"
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerTimeUtility.h"
#include "foundation/Format.h"
#include "host/engine/EngineLog.h"
#include "host/framework/ReferencePool.h"

namespace NkGame {

using FrameworkExtensions::Timer::TimerTimeUtility;
using NkBase::Action;
using NkBase::Task;
using NkBase::TaskSource;
using NkHost::EngineLog;
using NkHost::ReferencePool;

namespace {

/// Keeps sums of times from overflowing, for callers who pass the largest number to mean never.
std::int64_t Bounded(std::int64_t time) {
  // Two parts of at most 2^60 add up to at most 2^61, well inside the 64-bit range. The largest
  // int64 passed as a time becomes 2^60.
  constexpr std::int64_t LIMIT = std::int64_t{1} << 60;
  return std::clamp(time, -LIMIT, LIMIT);
}

void Shift(std::int64_t& time, std::int64_t by) { time = Bounded(time + Bounded(by)); }

// Only logs. The timer is still made, and is due at the next update.
void LogIfNegative(std::int64_t time) {
  if (time < 0) EngineLog::Error(NkBase::Format("new once time too small: {0}", time));
}

void LogUnknown(int id) { EngineLog::Error(NkBase::Format("Timer不存在 ID:{0}", id)); }

/// The callback for a wait's token, which may outlive the component.
Action<> CancelWait(const NkHost::Handle<TimerComponent>& timers, int id, const TaskSource<bool>& source) {
  return [timers, id, source] {
    // The timer goes first, so that it cannot run out later and complete the same source again.
    // The result is set even when the component is gone, or the waiter would never resume.
    if (timers) timers->CancelTimer(id);
    source.SetResult(false);
  };
}

}  // namespace

struct TimerComponent::Timer final : NkHost::IReference {
  using Completion = std::variant<Action<>, TaskSource<bool>>;

  /// Its id is one that no running or paused timer of `owner` has.
  static std::shared_ptr<Timer> Create(const TimerComponent& owner, std::int64_t time, std::int64_t startTime,
                                       TimerType timerType, Completion callback, int repeatCount = 0,
                                       UpdateCallback updateCallBack = {}) {
    auto timer = ReferencePool::Acquire<Timer>();
    timer->ID = m_SerialId.Next([&owner](int id) { return owner.IsExistTimer(id); });
    timer->Type = timerType;
    timer->Callback = std::move(callback);
    timer->UpdateCallBack = std::move(updateCallBack);
    timer->Time = Bounded(time);
    timer->StartTime = startTime;
    timer->RepeatCount = repeatCount;
    return timer;
  }

  void Clear() override {
    Type = TimerType::None;
    // Lets go of whatever the old callback captured.
    Callback = Action<>();
    UpdateCallBack = nullptr;
    Time = StartTime = 0;
    RepeatCount = 0;
    ID = -1;
    IsQueued = false;
  }

  std::int64_t DueTime() const { return StartTime + Time; }

  // Static, so the timers of all components draw from one sequence.
  static inline FrameworkExtensions::Timer::SerialIds m_SerialId;

  TimerType Type = TimerType::None;
  Completion Callback;
  UpdateCallback UpdateCallBack;
  std::int64_t Time = 0;
  std::int64_t StartTime = 0;
  int RepeatCount = 0;
  int ID = -1;
  /// Found due, and neither run, paused nor retimed since.
  bool IsQueued = false;
};

struct TimerComponent::PausedTimer final : NkHost::IReference {
  static std::shared_ptr<PausedTimer> Create(std::int64_t pausedTime,
                                             std::shared_ptr<TimerComponent::Timer> pauseTimer) {
    auto paused = ReferencePool::Acquire<PausedTimer>();
    paused->Timer = std::move(pauseTimer);
    paused->PausedTime = pausedTime;
    return paused;
  }

  void Clear() override {
    Timer.reset();
    PausedTime = 0;
  }

  // Zero or negative if the timer was already due when it was paused; it then runs in the next
  // update after it is resumed.
  std::int64_t GetResidueTime() const { return Timer->DueTime() - PausedTime; }

  std::shared_ptr<TimerComponent::Timer> Timer;
  std::int64_t PausedTime = 0;
};

int TimerComponent::AddOnceTimer(std::int64_t time, Action<> callback, UpdateCallback updateCallBack) {
  LogIfNegative(time);
  return Start(Timer::Create(*this, time, TimerTimeUtility::Now(), TimerType::Once, std::move(callback), 1,
                             std::move(updateCallBack)));
}

int TimerComponent::AddRepeatedTimer(std::int64_t time, int repeatCount, Action<> callback,
                                     UpdateCallback updateCallback) {
  LogIfNegative(time);
  return Start(Timer::Create(*this, time, TimerTimeUtility::Now(), TimerType::Repeated, std::move(callback),
                             repeatCount, std::move(updateCallback)));
}

void TimerComponent::AddRepeatedTimer(int& id, std::int64_t time, int repeatCount, Action<> callback,
                                      UpdateCallback updateCallback) {
  // Callbacks run only from OnUpdate, so the id is written before the first of them can read it.
  id = AddRepeatedTimer(time, repeatCount, std::move(callback), std::move(updateCallback));
}

int TimerComponent::AddFrameTimer(Action<> callback) {
  // Due one unit from now, so it runs in the first update that finds the clock moved on.
  return Start(Timer::Create(*this, 1, TimerTimeUtility::Now(), TimerType::Once, std::move(callback)));
}

Task<bool> TimerComponent::OnceTimerAsync(std::int64_t time,
                                          std::optional<CancellationToken> cancellationToken) {
  // No timer is made and the token is not looked at, even if one was passed.
  if (time <= 0) co_return true;
  const TaskSource<bool> source;
  const int id = Start(Timer::Create(*this, time, TimerTimeUtility::Now(), TimerType::OnceWait, source));
  if (!cancellationToken) co_return co_await source.GetTask();

  const Action<> cancel = CancelWait(this, id, source);
  cancellationToken->Add(cancel);
  const bool ranOut = co_await source.GetTask();
  // The same action object is kept for this, as Remove finds it by comparison. Left in the token,
  // it would later try to cancel a timer that no longer exists.
  cancellationToken->Remove(cancel);
  co_return ranOut;
}

Task<bool> TimerComponent::FrameAsync(std::optional<CancellationToken> cancellationToken) {
  return OnceTimerAsync(1, std::move(cancellationToken));
}

bool TimerComponent::IsExistTimer(int id) const {
  return m_Timers.contains(id) || m_PausedTimer.contains(id);
}

void TimerComponent::CancelTimer(int id) {
  const auto paused = m_PausedTimer.extract(id);
  if (!paused) return RemoveTimer(id);
  // The timer goes first, since clearing the paused record drops its pointer to it.
  ReferencePool::Release(paused.mapped()->Timer);
  ReferencePool::Release(paused.mapped());
}

void TimerComponent::PauseTimer(int id) {
  const auto running = m_Timers.extract(id);
  if (!running) return LogUnknown(id);
  Unschedule(*running.mapped());
  // No update callbacks while paused. Start puts the timer back into this map on resuming.
  m_UpdateTimer.erase(id);
  m_PausedTimer.emplace(id, PausedTimer::Create(TimerTimeUtility::Now(), running.mapped()));
}

void TimerComponent::ResumeTimer(int id) {
  const auto entry = m_PausedTimer.extract(id);
  if (!entry) return LogUnknown(id);
  const PausedTimer& paused = *entry.mapped();
  // Moves the start so that the due time is now plus what was left, while Time keeps the full
  // interval for later rounds. Started at 1000 with time 500 and paused at 1200, a timer has 300
  // left; resumed at 5000 it gets start 4800 and is due at 5300.
  paused.Timer->StartTime = TimerTimeUtility::Now() + paused.GetResidueTime() - paused.Timer->Time;
  Start(paused.Timer);
  ReferencePool::Release(entry.mapped());
}

void TimerComponent::ChangeTime(int id, std::int64_t time, bool isChangeRepeat) {
  if (const auto paused = m_PausedTimer.find(id); paused != m_PausedTimer.end()) {
    return Shift(paused->second->Timer->Time, time);
  }
  const auto running = m_Timers.find(id);
  if (running == m_Timers.end()) return LogUnknown(id);
  Timer& timer = *running->second;
  // Must come before the shift, as the entry is looked up by the old due time. A timer already
  // queued is taken back too, and waits for its new time.
  Unschedule(timer);
  // Either way the coming round moves by the same amount. With start 1000, time 500 and a change
  // of 200 it is due at 1700; shifting the start leaves later rounds at 500, shifting the time
  // makes them 700.
  Shift(timer.Type == TimerType::Repeated && !isChangeRepeat ? timer.StartTime : timer.Time, time);
  AddTimer(timer.DueTime(), id);
}

int TimerComponent::Start(const std::shared_ptr<Timer>& timer) {
  m_Timers.emplace(timer->ID, timer);
  if (timer->UpdateCallBack) m_UpdateTimer.emplace(timer->ID, timer);
  AddTimer(timer->DueTime(), timer->ID);
  return timer->ID;
}

void TimerComponent::AddTimer(std::int64_t tillTime, int id) {
  m_TimeId.Add(tillTime, id);
  // May lie before the earliest entry after a removal. That costs one needless look, but never
  // delays a timer.
  m_MinTime = std::min(m_MinTime, tillTime);
}

void TimerComponent::Unschedule(Timer& timer) {
  // A queued timer has already left the schedule, so clearing its flag is enough: OnUpdate passes
  // over ids whose flag is off.
  if (!std::exchange(timer.IsQueued, false)) m_TimeId.Remove(timer.DueTime(), timer.ID);
}

void TimerComponent::RemoveTimer(int id) {
  const auto running = m_Timers.extract(id);
  if (!running) return EngineLog::Error(NkBase::Format("删除了不存在的Timer ID:{0}", id));
  m_UpdateTimer.erase(id);
  ReferencePool::Release(running.mapped());
}

void TimerComponent::OnUpdate() {
  RunUpdateCallbacks();
  CollectDueTimers();
  while (!m_TimeOutTimerIds.Empty()) {
    const auto running = m_Timers.find(m_TimeOutTimerIds.Dequeue());
    // The timer may have been cancelled, paused or retimed by a callback that ran just before it.
    // If a callback throws, the remaining ids stay queued for the next update.
    if (running != m_Timers.end() && std::exchange(running->second->IsQueued, false)) Run(*running->second);
  }
}

void TimerComponent::RunUpdateCallbacks() {
  if (m_UpdateTimer.empty()) return;
  const std::int64_t now = TimerTimeUtility::Now();
  // Each entry is looked up afresh, as a callback may change the map. Newer timers wait for the next step,
  // unless the ids have wrapped since the oldest of these was made.
  const int lastId = m_UpdateTimer.rbegin()->first;
  for (auto next = m_UpdateTimer.begin(); next != m_UpdateTimer.end() && next->first <= lastId;) {
    const int id = next->first;
    const Timer& timer = *next->second;
    // One that raised in every step would keep all timers from running, and so its own from ever ending.
    EngineLog::Guard([&] { timer.UpdateCallBack(timer.DueTime() - now); });
    // Searches by id, so the walk goes on even if the callback removed this timer.
    next = m_UpdateTimer.upper_bound(id);
  }
}

// Gathers all due ids before any of them runs. A timer that a callback adds, or a repeated one
// with time 0, therefore waits for the next update and cannot keep this one going forever.
void TimerComponent::CollectDueTimers() {
  if (m_TimeId.Empty()) return;
  const std::int64_t now = TimerTimeUtility::Now();
  if (now < m_MinTime) return;
  while (!m_TimeId.Empty()) {
    m_MinTime = m_TimeId.begin()->first;
    if (m_MinTime > now) return;
    for (const int id : m_TimeId.begin()->second) {
      const auto running = m_Timers.find(id);
      // Cancelled since it was scheduled; its id goes with the rest of the list.
      if (running == m_Timers.end()) continue;
      running->second->IsQueued = true;
      m_TimeOutTimerIds.Enqueue(id);
    }
    m_TimeId.Remove(m_MinTime);
  }
}

void TimerComponent::Run(Timer& timer) {
  const Timer::Completion completion = timer.Callback;  // removing the timer clears its own
  if (timer.Type == TimerType::Repeated && timer.RepeatCount != 1) {
    // A count of 3 gives three calls: it drops to 2, then to 1, and at 1 the timer is removed. A
    // count of 0 or less is not counted down, so the timer repeats until it is cancelled.
    if (timer.RepeatCount > 1) --timer.RepeatCount;
    // Counts from the actual run, not the due time. With time 500, a round due at 1500 but run at
    // 1520 is followed by one due at 2020.
    timer.StartTime = TimerTimeUtility::Now();
    AddTimer(timer.DueTime(), timer.ID);
  } else {
    // The timer is given back here and must not be touched below, hence the copy of its callback.
    RemoveTimer(timer.ID);
  }

  // Comes after the bookkeeping, so that the callback or the resumed waiter may add, cancel or
  // change timers, this one included, and a throw leaves the schedule in order.
  if (const auto* wait = std::get_if<TaskSource<bool>>(&completion)) {
    wait->SetResult(true);
  } else if (const auto& callback = std::get<Action<>>(completion)) {
    callback();
  }
}

}  // namespace NkGame
