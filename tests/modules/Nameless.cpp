// No module itself, but linked against one.
#include "tests/modules/Counter.h"

int CountOne() { return Count(1); }
