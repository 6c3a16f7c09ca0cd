#include "NkLibs/Debug/ProfilerWatchMgr.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "NkLibs/Fix64/Wrapping.h"
#include "NkLibs/NkVersion.h"

namespace NkLibs {
namespace {

constexpr std::int32_t OFF = -1;
constexpr std::int32_t REFUSED = 0;
constexpr std::int32_t STARTED = 1;
constexpr std::int32_t NO_TAG = -1;
constexpr std::int32_t MICROSECONDS_PER_MILLISECOND = 1000;

bool s_Enable = false;
std::int32_t s_Framecount = 0;

FunctionStat& EnsureRecord(std::shared_ptr<FunctionStat>& slot, std::int32_t id, std::int32_t depth) {
  if (!slot) slot = std::make_shared<FunctionStat>(FunctionStat{.id = id, .depth = depth});
  return *slot;
}

FunctionStat* FindDetail(const FunctionStat* function, std::int32_t tag) {
  const auto* detail = function ? function->details.Find(tag) : nullptr;
  return detail ? detail->get() : nullptr;
}

}  // namespace

std::int32_t ProfilerWatchMgr::CurrentFrame = -1;

std::int32_t ProfilerWatchMgr::Framecount() { return s_Framecount; }
void ProfilerWatchMgr::SetFramecount(std::int32_t count) { s_Framecount = count; }

void ProfilerWatchMgr::Active() {
  if (NkVersion::IsOnline || s_Enable) return;
  s_Enable = true;
  Initialize();
}

bool ProfilerWatchMgr::IsEnable() const { return s_Enable; }

void ProfilerWatchMgr::Initialize() {
  if (!_functionStats) _functionStats.emplace();
}

void ProfilerWatchMgr::Clear() {
  _watchBuffer.Clear();
  if (_functionStats) {
    for (const auto& stat : *_functionStats) {
      if (stat) stat->Release();
    }
  }
  _functionStats.reset();
  s_Enable = false;
}

std::int32_t ProfilerWatchMgr::Start(EnumProfileWatchFuncName name) {
  if (!s_Enable) return OFF;
  if (!_functionStats) return REFUSED;
  const auto id = static_cast<std::int32_t>(name);
  return BeginSample(EnsureRecord(_functionStats->at(id), id, 0));
}

void ProfilerWatchMgr::End(EnumProfileWatchFuncName name, std::int32_t status) {
  if (status == STARTED) EndSample(FindFunction(name));
}

std::int32_t ProfilerWatchMgr::StartEx(EnumProfileWatchFuncName name, std::int32_t depth, std::int32_t tag) {
  if (!s_Enable) return OFF;
  if (!_functionStats) return REFUSED;
  FunctionStat* function = FindFunction(name);
  return function ? BeginSample(EnsureRecord(function->details[tag], tag, depth)) : STARTED;
}

void ProfilerWatchMgr::EndEx(EnumProfileWatchFuncName name, std::int32_t status, std::int32_t tag) {
  if (status == STARTED && tag != NO_TAG) EndSample(FindDetail(FindFunction(name), tag));
}

std::unique_ptr<Stopwatch> ProfilerWatchMgr::GetWatch() {
  if (_watchBuffer.Empty()) return std::make_unique<Stopwatch>();
  auto watch = _watchBuffer.Dequeue();
  watch->Reset();
  return watch;
}

bool ProfilerWatchMgr::SetRecord(FunctionStat* stat, std::int32_t microseconds) {
  if (!stat || microseconds < 0) return false;
  stat->count = Wrapping::Add(stat->count, 1);
  stat->totalTime += microseconds;
  stat->minTime = std::min(stat->minTime, microseconds);
  stat->maxTime = std::max(stat->maxTime, microseconds);
  stat->curFrameTime = microseconds;
  return true;
}

std::optional<FunctionStat::Map> ProfilerWatchMgr::GetFunctionStat() const {
  if (!s_Enable) return std::nullopt;
  FunctionStat::Map stats;
  for (std::size_t slot = 0; _functionStats && slot < FUNCTION_COUNT; ++slot) {
    if (const auto& stat = (*_functionStats)[slot]) stats.Add(static_cast<std::int32_t>(slot), stat);
  }
  return stats;
}

std::int32_t ProfilerWatchMgr::GetFuncmaxTime(EnumProfileWatchFuncName funcName, std::int32_t id) const {
  const FunctionStat* stat = FindFunction(funcName);
  if (stat && !stat->details.Empty()) stat = FindDetail(stat, id == 0 ? stat->id : id);
  return stat ? stat->maxTime / MICROSECONDS_PER_MILLISECOND : 0;
}

FunctionStat* ProfilerWatchMgr::FindFunction(EnumProfileWatchFuncName name) const {
  return s_Enable && _functionStats ? _functionStats->at(static_cast<std::size_t>(name)).get() : nullptr;
}

std::int32_t ProfilerWatchMgr::BeginSample(FunctionStat& stat) {
  if (stat.watch) return REFUSED;
  stat.watch = GetWatch();
  stat.watch->Start();
  return STARTED;
}

void ProfilerWatchMgr::EndSample(FunctionStat* stat) {
  if (!stat || !stat->watch) return;
  auto watch = std::exchange(stat->watch, nullptr);
  watch->Stop();
  const std::int64_t sample = watch->Elapsed() / std::chrono::microseconds(1);
  SetRecord(stat, static_cast<std::int32_t>(
                      std::min<std::int64_t>(sample, std::numeric_limits<std::int32_t>::max())));
  if (_watchBuffer.Count() < MAX_WATCH_BUFFER_COUNT) _watchBuffer.Enqueue(std::move(watch));
}

}  // namespace NkLibs
