#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "NkLibs/Debug/Stopwatch.h"
#include "foundation/EnumNames.h"
#include "foundation/OrderedMap.h"

namespace NkLibs {

/// Max counts the functions and is not one.
enum class EnumProfileWatchFuncName : std::int32_t { BattleStart, BattleUpdate, Max };
BOOST_DESCRIBE_ENUM(EnumProfileWatchFuncName, BattleStart, BattleUpdate, Max)

/// The statistics of one timed function, or of one tagged detail inside it. Times are in microseconds.
struct FunctionStat final {
  using Map = NkBase::OrderedMap<std::int32_t, std::shared_ptr<FunctionStat>>;

  /// Forgets the stopwatch and the details.
  void Release();

  std::string ToString() const;

  std::unique_ptr<Stopwatch> watch;  ///< Set while a measurement runs.
  std::int32_t id = 0;               ///< The function, or the detail's tag.
  std::int32_t depth = 0;
  std::int32_t count = 0;
  std::int64_t totalTime = 0;
  std::int32_t minTime = 9'999'999;
  std::int32_t maxTime = 0;
  std::int32_t curFrameTime = 0;  ///< The last sample.
  Map details;                    ///< By tag.
};

}  // namespace NkLibs
