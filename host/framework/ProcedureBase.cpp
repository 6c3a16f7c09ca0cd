/*
 * Passes a procedure's requests to its owner, which is null until the component is constructed
 * with it.
 */
#include "host/framework/ProcedureBase.h"

#include <utility>

#include "host/framework/ProcedureComponent.h"

namespace NkHost {

void ProcedureBase::RequestChange(std::type_index type) { m_Owner->RequestChange(*this, type); }

void ProcedureBase::StartRoutine(NkBase::Task<> routine) { m_Owner->StartRoutine(std::move(routine)); }

}  // namespace NkHost
