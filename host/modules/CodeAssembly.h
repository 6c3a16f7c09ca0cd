#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/modules/StaticMethod.h"

namespace NkHost {

/// A type that a module offers by name.
struct CodeType {
  /// Null when there is none.
  const StaticMethod* FindMethod(std::string_view name) const;

  std::string fullName;
  std::vector<StaticMethod> methods;
};

/// What a module says of itself.
struct CodeAssembly {
  /// Null when there is none.
  const CodeType* FindType(std::string_view fullName) const;

  /// Without an extension.
  std::string simpleName;
  std::vector<CodeType> types;
};

/// The assemblies are ModuleLoader's, and last as long as the process.
using AssemblyList = std::vector<const CodeAssembly*>;

}  // namespace NkHost
