#pragma once

#include <concepts>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "foundation/Errors.h"
#include "foundation/TypeName.h"

// The kinds of type that DeepCloneUtils can look into.
namespace NkGame::Shapes {

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Pointer = IS_A<T, std::shared_ptr> || IS_A<T, std::unique_ptr>;
template <class T>
concept Optional = IS_A<T, std::optional>;
template <class T>
concept Pair = IS_A<T, std::pair>;
template <class T>
concept Collection = !Record<T> && !IS_A<T, std::basic_string> && requires(T& items) {
  std::size(items);
  std::begin(items);
};
/// A collection that is not of a fixed size.
template <class T>
concept Container = Collection<T> && requires(T& items) { items.clear(); };

/// What a container is filled with: for a map, a pair whose key can be assigned.
template <class T>
struct ItemOf : std::type_identity<typename T::value_type> {};
template <class T>
  requires requires { typename T::mapped_type; }
struct ItemOf<T> : std::type_identity<std::pair<typename T::key_type, typename T::mapped_type>> {};

/// Calls `visit(field)` for the listed instance fields of T and its bases. A field has a `name` and a
/// `pointer` to its member.
template <Record T>
void ForEachField(auto visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visit);
}

/// The classes that a pointer to T may really point to: T, and those of its `Subclasses`.
template <class T>
struct ClassesOf : std::type_identity<boost::mp11::mp_list<T>> {};
template <class T>
  requires requires { typename T::Subclasses; }
struct ClassesOf<T> : std::type_identity<boost::mp11::mp_push_front<
                          boost::mp11::mp_rename<typename T::Subclasses, boost::mp11::mp_list>, T>> {};

/// Points `pointer` at a new object of the first class that `accepts(typeid)`, and calls `fill` with that
/// object as its own class. Throws NotSupportedError when there is no such class with a default constructor.
template <Pointer P>
void MakeObject(P& pointer, auto accepts, auto fill) {
  using Base = std::remove_const_t<typename P::element_type>;
  using Classes = boost::mp11::mp_transform<std::type_identity, typename ClassesOf<Base>::type>;
  P made;
  boost::mp11::mp_for_each<Classes>([&]<class Class>(std::type_identity<Class>) {
    if constexpr (std::default_initializable<Class> && std::convertible_to<Class*, Base*>) {
      if (made || !accepts(typeid(Class))) return;
      auto object = std::make_unique<Class>();
      fill(*object);
      made = std::move(object);
    }
  });
  if (!made) {
    throw NkBase::NotSupportedError("Cannot make this kind of " + NkBase::TypeName(typeid(Base)) + ".");
  }
  pointer = std::move(made);
}

}  // namespace NkGame::Shapes
