#include "foundation/Errors.h"

#include <typeinfo>

#include <cxxabi.h>

#include "foundation/TypeName.h"

namespace NkBase {

std::string Describe(const std::exception& error) { return TypeName(typeid(error)) + ": " + error.what(); }

std::string Describe(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return Describe(known);
  } catch (...) {
    constexpr const char* TEXT = "An error that is not a std::exception.";
    // The runtime knows the type of what it is handling, but may not say: then it gives null.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? TypeName(*type) + ": " + TEXT : TEXT;
  }
}

}  // namespace NkBase
