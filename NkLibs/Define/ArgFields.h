#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

namespace NkLibs {
namespace Detail {

template <std::size_t Index, class T>
struct ArgField {
  static_assert(Index < 8, "a frame event takes 8 arguments at most");
};

#define NK_ARG_FIELD(index, name) \
  template <class T>              \
  struct ArgField<index, T> {     \
    T& Field() { return name; }   \
    T name{};                     \
  }
NK_ARG_FIELD(0, arg1);
NK_ARG_FIELD(1, arg2);
NK_ARG_FIELD(2, arg3);
NK_ARG_FIELD(3, arg4);
NK_ARG_FIELD(4, arg5);
NK_ARG_FIELD(5, arg6);
NK_ARG_FIELD(6, arg7);
NK_ARG_FIELD(7, arg8);
#undef NK_ARG_FIELD

template <class Indexes, class... Args>
struct IndexedArgFields;

template <std::size_t... Index, class... Args>
struct IndexedArgFields<std::index_sequence<Index...>, Args...> : ArgField<Index, Args>... {
  std::tuple<Args&...> TieArgs() { return {ArgField<Index, Args>::Field()...}; }
};

}  // namespace Detail

/// A public field for each type, named arg1, arg2 and so on up to arg8. TieArgs() refers to all of them.
template <class... Args>
using ArgFields = Detail::IndexedArgFields<std::index_sequence_for<Args...>, Args...>;

}  // namespace NkLibs
