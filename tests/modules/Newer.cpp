/*
 * Declares an interface version one above the host's, with a null entry.
 */
#include "host/modules/ModuleExport.h"

extern "C" const NkHost::ModuleExport NkModule{NkHost::MODULE_INTERFACE_VERSION + 1, nullptr};
