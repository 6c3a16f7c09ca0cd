#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "NkLibs/Base/Singleton.h"
#include "NkLibs/Debug/FunctionStat.h"
#include "foundation/OrderedMap.h"
#include "foundation/Queue.h"

namespace NkLibs {

/// Times the battle's functions, and tagged details inside them. Main thread only.
///
///     const auto status = profiler.Start(name);
///     ...
///     profiler.End(name, status);
///
/// While it is on, a name that is not a function is a std::out_of_range.
class ProfilerWatchMgr final : public Singleton<ProfilerWatchMgr> {
 public:
  /// Turns the profiler on, unless the build is marked online.
  void Active() override;
  bool IsEnable() const;

  /// Makes the table of records, if there is none.
  void Initialize();

  /// Drops all records and turns the profiler off.
  void Clear();

  /// The status is 1 when the measurement has begun, 0 when it runs already or there is no table, and -1 when
  /// the profiler is off. End ignores any status but 1.
  std::int32_t Start(EnumProfileWatchFuncName name);
  void End(EnumProfileWatchFuncName name, std::int32_t status);

  /// The same for a detail. Under a function that was never started, it gives 1 and times nothing. A
  /// measurement under the tag -1 is never ended.
  std::int32_t StartEx(EnumProfileWatchFuncName name, std::int32_t depth, std::int32_t tag);
  void EndEx(EnumProfileWatchFuncName name, std::int32_t status, std::int32_t tag);

  /// A stopwatch at zero, an idle one if there is any.
  std::unique_ptr<Stopwatch> GetWatch();

  /// Adds a sample. False without a record, or for a negative time.
  bool SetRecord(FunctionStat* stat, std::int32_t microseconds);

  /// The live records of the functions that have been started. None while the profiler is off.
  std::optional<FunctionStat::Map> GetFunctionStat() const;

  /// The longest sample in whole milliseconds: the function's own while it has no details, and from then on
  /// that of the detail `id`, for which 0 stands for the function's own number.
  std::int32_t GetFuncmaxTime(EnumProfileWatchFuncName funcName, std::int32_t id) const;

  /// These are kept for game logic. The profiler does not use them.
  static std::int32_t Framecount();
  static void SetFramecount(std::int32_t count);
  static std::int32_t CurrentFrame;
  NkBase::OrderedMap<std::string, std::int32_t> functionIds;

 private:
  static constexpr std::size_t MAX_WATCH_BUFFER_COUNT = 20;
  static constexpr auto FUNCTION_COUNT = static_cast<std::size_t>(EnumProfileWatchFuncName::Max);

  FunctionStat* FindFunction(EnumProfileWatchFuncName name) const;
  std::int32_t BeginSample(FunctionStat& stat);
  void EndSample(FunctionStat* stat);

  NkBase::Queue<std::unique_ptr<Stopwatch>> _watchBuffer;
  std::optional<std::array<std::shared_ptr<FunctionStat>, FUNCTION_COUNT>> _functionStats;
};

}  // namespace NkLibs
