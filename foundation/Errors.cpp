#include "foundation/Errors.h"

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
    return "An error that is not a std::exception.";
  }
}

}  // namespace NkBase
