#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

// An enumeration gets its names from BOOST_DESCRIBE_ENUM (BOOST_DESCRIBE_NESTED_ENUM inside a class).
namespace NkBase {

/// The member's name, or the number of a value that has none.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  if constexpr (boost::describe::has_describe_enumerators<E>::value) {
    if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
  }
  return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
}

/// The member of exactly that name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  std::optional<E> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (name == member.name) found = member.value;
  });
  return found;
}

}  // namespace NkBase
