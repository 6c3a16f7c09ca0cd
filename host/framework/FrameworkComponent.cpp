/*
 * Keeps a handle for each concrete component type, which a component fills in when it is created
 * and Find reads back.
 */
#include "host/framework/FrameworkComponent.h"

#include <unordered_map>

#include "foundation/TypeName.h"
#include "host/framework/Log.h"

namespace NkHost {
namespace {

std::unordered_map<std::type_index, Handle<FrameworkComponent>> s_Registry;

}  // namespace

Handle<FrameworkComponent> FrameworkComponent::Find(std::type_index type) {
  const auto entry = s_Registry.find(type);
  return entry == s_Registry.end() ? nullptr : entry->second;
}

void FrameworkComponent::OnCreate() {
  // typeid(*this) is the most derived class, so asking for a base class does not find the
  // component.
  if (Handle<FrameworkComponent>& registered = s_Registry[typeid(*this)]) {
    Log::Error("The scene already has a {0}.", NkBase::TypeName(typeid(*this)));
  } else {
    registered = this;
  }
}

}  // namespace NkHost
