#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/Delegate.h"

namespace NkLibs {

/// The type that an argument has in an event's signature: decayed, and std::string for a string literal.
/// Nothing else converts, so an emitted int does not reach a listener of long.
template <class T>
using EventArg = std::conditional_t<std::is_same_v<std::decay_t<const T>, const char*>, std::string,
                                    std::decay_t<const T>>;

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
