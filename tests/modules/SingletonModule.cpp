/*
 * Gives the singleton's address as this module's own code resolves it.
 */
#include "tests/modules/SingletonModule.h"

void* InstanceSeenByModule() { return &NkTest::ModuleSingleton::Instance(); }
