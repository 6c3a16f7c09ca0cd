#pragma once

#include <cstddef>
#include <functional>
#include <typeinfo>

#include "foundation/HashByCode.h"

namespace NkLibs {

/// A type as a map key. Unlike std::type_index it does not hash the type's name at every look-up.
class TypeKey {
 public:
  TypeKey(const std::type_info& type) : _type(&type), _hash(type.hash_code()) {}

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

  std::size_t GetHashCode() const { return _hash; }
  bool operator==(const TypeKey& other) const { return _type == other._type || *_type == *other._type; }

 private:
  const std::type_info* _type;
  std::size_t _hash;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::TypeKey> : NkBase::HashByCode {};
