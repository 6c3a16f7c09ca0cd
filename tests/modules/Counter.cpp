/*
 * Keeps one running total, shared by modules linked against Count and callers of the exported Add.
 */
#include "tests/modules/Counter.h"

#include "host/modules/ModuleExport.h"

int Count(int amount) {
  static int s_Total = 0;
  return s_Total += amount;
}

namespace {

void Add(int amount, int* total) { *total = Count(amount); }

}  // namespace

NK_MODULE("Counter", {"Tools.Empty", {}}, {"Tools.Counter", {{"Add", &Add}}});
