#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/Delegate.h"

namespace NkLibs {

/// A literal, a char array or a char pointer, mutable or not.
template <class T>
inline constexpr bool IS_C_STRING =
    std::is_same_v<std::decay_t<const T>, const char*> || std::is_same_v<std::decay_t<const T>, char*>;

/// The type that an argument has in an event's signature: decayed, and std::string for a C string. Nothing
/// else converts, so an emitted int does not reach a listener of long.
template <class T>
using EventArg = std::conditional_t<IS_C_STRING<T>, std::string, std::decay_t<const T>>;

/// An emitted argument as its event type: a C string as text, empty when the pointer is null, and anything
/// else as it is.
template <class T>
decltype(auto) ToEventArg(const T& arg) {
  if constexpr (IS_C_STRING<T>) {
    const char* text = arg;
    return text ? std::string(text) : std::string();
  } else {
    return (arg);
  }
}

/// Whether a copy of `arg` as its event type keeps all of it: a copy through a polymorphic base keeps only
/// the base. The buses that call later, and so keep copies, refuse an emit that would cut one down.
template <class T>
bool CopiesWhole(const T& arg) {
  if constexpr (std::is_polymorphic_v<T>) {
    return typeid(arg) == typeid(T);
  } else {
    return true;
  }
}

/// A function, lambda or Delegate as the Action of its signature. It is still the same listener. Listeners
/// return nothing and take their arguments by value or by const reference.
template <class... Args>
NkBase::Action<EventArg<Args>...> ToListener(NkBase::Action<Args...> handler) {
  return handler;
}

template <class F>
auto ToListener(F handler) {
  static_assert(!NkBase::Detail::IS_DELEGATE<F>, "a listener returns nothing");
  return ToListener(NkBase::Delegate(std::move(handler)));
}

}  // namespace NkLibs
