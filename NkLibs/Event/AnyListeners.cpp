/*
 * Words the log messages for signature mismatches, and holds the type comparison that As falls
 * back on when the type_info addresses differ.
 */
#include "NkLibs/Event/AnyListeners.h"

#include "foundation/Format.h"

namespace NkLibs {
namespace {

// Arity 0 gives "Action" and 2 gives "Action`2", so two signatures that differ only in argument
// types read alike.
std::string SignatureName(std::size_t arity) {
  return arity == 0 ? "Action" : NkBase::Format("Action`{0}", arity);
}

}  // namespace

bool AnyListeners::Holds(const std::type_info& type) const { return *m_Type == type; }

std::string AnyListeners::DescribeRefusal(std::string_view id, std::size_t addedArity) const {
  return NkBase::Format("AddListener Listener error!event id:{0},current Type:{1},addListener Type {2}", id,
                        SignatureName(m_Arity), SignatureName(addedArity));
}

std::string DescribeEmitMismatch(std::string_view id) {
  return NkBase::Format("Emit message \"{0}\" but listeners have a different signature than the Emiter.", id);
}

}  // namespace NkLibs
