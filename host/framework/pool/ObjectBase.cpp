/*
 * Checks the target before setting either field, so a refused item stays as it was, and wipes all
 * four fields in Clear.
 */
#include "host/framework/pool/ObjectBase.h"

#include <utility>

#include "host/framework/FrameworkError.h"

namespace NkHost {

void ObjectBase::Initialize(std::string name, Handle<Object> target) {
  if (!target) throw FrameworkError("The pool item '" + name + "' has no target.");
  m_Name = std::move(name);
  m_Target = std::move(target);
}

void ObjectBase::Clear() {
  m_Name.clear();
  m_Target = nullptr;
  m_SpawnCount = 0;
  m_LastUseTime = {};
}

}  // namespace NkHost
