/*
 * Logs a mismatched emit under the message's run-time type, which is its key in dictEvent.
 */
#include "NkLibs/Event/NetEventMgr.h"

#include "NkLibs/Bridge/GameLog.h"
#include "foundation/TypeName.h"

namespace NkLibs {

void NetEventMgr::LogEmitException(std::type_index type) {
  GameLog::LogException(EmitException(DescribeEmitMismatch(NkBase::TypeName(type))));
}

}  // namespace NkLibs
