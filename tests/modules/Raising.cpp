#include "host/modules/ModuleExport.h"

// Loading it raises what is not a std::exception.
extern "C" const NkHost::ModuleExport NkModule{NkHost::MODULE_INTERFACE_VERSION,
                                               []() -> NkHost::CodeAssembly { throw 7; }};
