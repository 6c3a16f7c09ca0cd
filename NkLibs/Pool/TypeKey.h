#pragma once

#include <cstddef>
#include <functional>
#include <typeinfo>

#include "foundation/HashByCode.h"

namespace NkLibs {

/// A type as a map key. Unlike std::type_index it does not hash the type's name at every look-up.
class TypeKey {
 public:
  TypeKey(const std::type_info& type) : m_Type(&type), m_Hash(type.hash_code()) {}

  std::size_t GetHashCode() const { return m_Hash; }
  bool operator==(const TypeKey& other) const { return *this == *other.m_Type; }
  /// Without hashing the type's name.
  bool operator==(const std::type_info& type) const { return m_Type == &type || *m_Type == type; }

 private:
  const std::type_info* m_Type;
  std::size_t m_Hash;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::TypeKey> : NkBase::HashByCode {};
