#pragma once

#include <cstdint>

namespace NkLibs {

/// A key type for a FrameEvent whose ids are plain numbers.
enum class EnumFrameEventId : std::int32_t {};

}  // namespace NkLibs
