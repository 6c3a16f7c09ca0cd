#include "host/modules/CodeAssembly.h"

#include <algorithm>

namespace NkHost {

const StaticMethod* CodeType::FindMethod(std::string_view name) const {
  const auto found = std::ranges::find(methods, name, &StaticMethod::Name);
  return found == methods.end() ? nullptr : &*found;
}

const CodeType* CodeAssembly::FindType(std::string_view fullName) const {
  const auto found = std::ranges::find(types, fullName, &CodeType::fullName);
  return found == types.end() ? nullptr : &*found;
}

}  // namespace NkHost
