/*
 * Turns a std::type_index into readable text: demangled in full, or cut down further to the last
 * name in it.
 */
#include "foundation/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace NkBase {

std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
  std::string name;
  int templateDepth = 0;
  for (const char c : TypeName(type)) {
    if (c == '<' || c == '>') {
      templateDepth += c == '<' ? 1 : -1;
    } else if (templateDepth == 0 && c == ':') {
      // Each colon outside the brackets drops what came before it, so "a::B<c::D>::E" ends as "E".
      name.clear();
    } else if (templateDepth == 0) {
      name += c;
    }
  }
  return name;
}

}  // namespace NkBase
