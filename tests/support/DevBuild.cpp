// Linking this file makes a program a build that is not marked online.
#include "NkLibs/NkVersion.h"

const bool NkLibs::NkVersion::IsOnline = false;
