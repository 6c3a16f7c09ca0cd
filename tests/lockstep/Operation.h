#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "tests/lockstep/Fields.h"

namespace NkLockstep {

/// A named call into the kit. The function's signature says which fields it reads and writes; see Fields.h.
struct Operation {
  template <class Function>
  Operation(std::string operationName, Function function)
      : name(std::move(operationName)), run(Adapt(+function)) {}

  std::string name;
  std::function<void(std::istream& arguments, Results& results)> run;

 private:
  template <class Result, class... Args>
  static decltype(run) Adapt(Result (*function)(Args...)) {
    return [function](std::istream& in, Results& results) {
      // Braces evaluate from left to right.
      const std::tuple<std::decay_t<Args>...> arguments{Read<std::decay_t<Args>>(in)...};
      RequireEnd(in);
      results.Write(std::apply(function, arguments));
    };
  }
};

inline std::map<std::string, Operation>& Operations() {
  static std::map<std::string, Operation> operations;
  return operations;
}

/// Define one at namespace scope to add operations.
struct Registration {
  Registration(std::initializer_list<Operation> operations) {
    for (const Operation& operation : operations) Operations().emplace(operation.name, operation);
  }
};

}  // namespace NkLockstep
