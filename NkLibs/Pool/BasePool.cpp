/*
 * Holds the parts of the pool template that need no T: numbering pools and reporting a wrong type.
 */
#include "NkLibs/Pool/BasePool.h"

#include <map>

#include "foundation/Errors.h"
#include "foundation/Format.h"
#include "foundation/TypeName.h"

namespace NkLibs::Detail {

std::int32_t NextPoolId(std::type_index pooled) {
  static auto& s_Index = *new std::map<std::type_index, std::int32_t>();
  // A type's first look-up inserts 0, so its pools get 0, 1, 2.
  return s_Index[pooled]++;
}

void ThrowWrongPool(std::type_index given, std::type_index pooled) {
  throw NkBase::InvalidCastError(
      NkBase::Format("A pool of {0} cannot take a {1}.", NkBase::TypeName(pooled), NkBase::TypeName(given)));
}

}  // namespace NkLibs::Detail
