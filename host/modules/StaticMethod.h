#pragma once

#include <any>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"

namespace NkHost {

using ObjectArray = std::vector<std::any>;

/// A function of a module that can be called without knowing its signature.
class StaticMethod {
 public:
  template <class R, class... Params>
  StaticMethod(std::string name, R (*function)(Params...))
      : m_Name(std::move(name)),
        m_ParameterCount(sizeof...(Params)),
        m_Call([function](std::span<const std::any> arguments) {
          Call(function, arguments, std::index_sequence_for<Params...>());
        }) {}

  const std::string& Name() const { return m_Name; }

  /// Drops the result. Throws std::invalid_argument for the wrong number of arguments, std::bad_any_cast for
  /// one of the wrong type, and whatever the function throws.
  void Invoke(std::span<const std::any> arguments = {}) const;

 private:
  template <class R, class... Params, std::size_t... I>
  static void Call(R (*function)(Params...), [[maybe_unused]] std::span<const std::any> arguments,
                   std::index_sequence<I...>) {
    static_cast<void>(function(std::any_cast<const std::decay_t<Params>&>(arguments[I])...));
  }

  std::string m_Name;
  std::size_t m_ParameterCount;
  NkBase::Action<std::span<const std::any>> m_Call;
};

}  // namespace NkHost
