#pragma once

#include "foundation/EnumNames.h"

namespace NkHost {

// Defines a scoped enum of platforms whose enumerators Boost.Describe can list.
BOOST_DEFINE_ENUM_CLASS(RuntimePlatform, Android, IPhone, Linux, MacEditor, MacPlayer, Web, WindowsEditor,
                        WindowsPlayer)

}  // namespace NkHost
