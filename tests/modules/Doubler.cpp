// Uses an earlier module.
#include "host/modules/ModuleExport.h"
#include "tests/modules/Counter.h"

namespace {

void Add(int amount, int* total) { *total = Count(2 * amount); }

}  // namespace

NK_MODULE("Doubler", {"Tools.Counter", {{"Add", &Add}}});
