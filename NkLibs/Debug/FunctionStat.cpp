#include "NkLibs/Debug/FunctionStat.h"

#include "foundation/Format.h"

namespace NkLibs {

void FunctionStat::Release() {
  watch.reset();
  details.Clear();
}

std::string FunctionStat::ToString() const {
  return NkBase::Format("id:{0},depth:{1},count:{2},totalTime:{3},minTime:{4},maxTime:{5}",
                        static_cast<EnumProfileWatchFuncName>(id), depth, count, totalTime, minTime, maxTime);
}

}  // namespace NkLibs
