#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace NkLibs {

/// A power of 10000, named by the unit that is printed for it. A product can go beyond the last name.
enum class CompressedLevel : std::int32_t {
  None,
  万,  // 10^4
  亿,  // 10^8
  兆,  // 10^12
  京,  // 10^16
  垓,  // 10^20
};
BOOST_DESCRIBE_ENUM(CompressedLevel, None, 万, 亿, 兆, 京, 垓)

}  // namespace NkLibs
