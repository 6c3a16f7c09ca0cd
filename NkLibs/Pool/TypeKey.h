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

  /// The same key as typeid(T) gives, made once.
  template <class T>
  static const TypeKey& Of() {
    static const TypeKey s_Key = typeid(T);
    return s_Key;
  }

  /// The key of the object's most derived type.
  template <class T>
  static TypeKey Of(const T& object) {
    return &typeid(object) == &typeid(T) ? Of<T>() : TypeKey(typeid(object));
  }

  std::size_t GetHashCode() const { return m_Hash; }
  bool operator==(const TypeKey& other) const { return m_Type == other.m_Type || *m_Type == *other.m_Type; }

 private:
  const std::type_info* m_Type;
  std::size_t m_Hash;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::TypeKey> : NkBase::HashByCode {};
