/*
 * Gives the address of the ModuleSingleton instance that this code reaches.
 */
#include "tests/support/SingletonModule.h"

void* InstanceSeenByModule() { return &NkTest::ModuleSingleton::Instance(); }
