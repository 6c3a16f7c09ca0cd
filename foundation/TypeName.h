#pragma once

#include <string>
#include <typeindex>

namespace NkBase {

/// The name as source code writes it, with its namespaces. For messages only.
std::string TypeName(std::type_index type);

/// The name without its namespaces, enclosing classes and template arguments.
std::string ShortTypeName(std::type_index type);

}  // namespace NkBase
