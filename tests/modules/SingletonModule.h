#pragma once

#include "NkLibs/Base/Singleton.h"

namespace NkTest {

/// Only the module and the test that loads it know this type.
struct ModuleSingleton : NkLibs::Singleton<ModuleSingleton> {};

}  // namespace NkTest

extern "C" [[gnu::visibility("default")]] void* InstanceSeenByModule();
