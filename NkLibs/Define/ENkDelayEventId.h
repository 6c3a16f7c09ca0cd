#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace NkLibs {

/// The ids of Core::Delay.
enum class ENkDelayEventId : std::int32_t {
  None = 0,
  UIShowGuideEquipment = 1,
  SyncFrameTest = 2,
  DelayUpdateCombatPowerRecord = 3,
};
BOOST_DESCRIBE_ENUM(ENkDelayEventId, None, UIShowGuideEquipment, SyncFrameTest, DelayUpdateCombatPowerRecord)

}  // namespace NkLibs
