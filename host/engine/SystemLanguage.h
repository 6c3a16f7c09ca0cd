#pragma once

#include "foundation/EnumNames.h"

namespace NkHost {

/// The names are stored in the player's settings and in data files.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional,
                        English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian,
                        Spanish, Thai, Turkish, Vietnamese)

}  // namespace NkHost
