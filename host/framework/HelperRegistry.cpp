/*
 * Maps an interface and a helper's short class name to the function that makes the helper, so that
 * a name can be turned into an object.
 */
#include "host/framework/HelperRegistry.h"

#include <map>
#include <utility>

#include "foundation/TypeName.h"
#include "host/framework/Log.h"

namespace NkHost {
namespace {

auto& Factories() {
  // A local static is built on the first call, so an Entry constant in another source file can add
  // to it during static initialization.
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void> (*)()> factories;
  return factories;
}

}  // namespace

void HelperRegistry::Add(std::type_index interface, std::type_index helper, std::shared_ptr<void> (*make)()) {
  // A later helper with the same interface and short name replaces the earlier one.
  Factories()[{interface, NkBase::ShortTypeName(helper)}] = make;
}

std::shared_ptr<void> HelperRegistry::Create(std::type_index interface, const std::string& name) {
  if (name.empty()) return nullptr;
  const auto factory = Factories().find({interface, name});
  if (factory != Factories().end()) return factory->second();
  Log::Error("There is no {0} called '{1}'.", NkBase::ShortTypeName(interface), name);
  return nullptr;
}

}  // namespace NkHost
