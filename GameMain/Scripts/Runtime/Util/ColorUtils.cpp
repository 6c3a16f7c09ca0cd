#include "GameMain/Scripts/Runtime/Util/ColorUtils.h"

#include "foundation/Format.h"

namespace NkGame {

std::string ColorUtils::ToColor(std::string_view str, std::string_view color) {
  return str.empty() ? std::string() : NkBase::Format("<color=#{0}>{1}</color>", color, str);
}

}  // namespace NkGame
