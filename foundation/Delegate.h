#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/Errors.h"

namespace NkBase {

template <class Signature>
class Delegate;

namespace Detail {

/// Values travel by const reference, so that void(T) and void(const T&) share one calling convention.
template <class T>
using Param = std::conditional_t<std::is_reference_v<T>, T, const T&>;

/// What a delegate calls, with the types erased.
struct DelegateTarget {
  void* object = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> function{};  // a pointer to a function or to a member function
  std::shared_ptr<void> closure;                        // owns `object` when that is a lambda

  template <class F>
  void SetFunction(F pointer) {
    static_assert(sizeof pointer <= sizeof function);
    std::memcpy(function.data(), &pointer, sizeof pointer);
  }

  template <class F>
  F Function() const {
    F pointer;
    std::memcpy(&pointer, function.data(), sizeof pointer);
    return pointer;
  }
};

template <class T>
inline constexpr bool IS_DELEGATE = false;
template <class Signature>
inline constexpr bool IS_DELEGATE<Delegate<Signature>> = true;

template <class F>
struct SignatureOf : SignatureOf<decltype(&F::operator())> {};
template <class R, class... Args, bool NoThrow>
struct SignatureOf<R (*)(Args...) noexcept(NoThrow)> : std::type_identity<R(Args...)> {};
template <class R, class C, class... Args, bool NoThrow>
struct SignatureOf<R (C::*)(Args...) noexcept(NoThrow)> : std::type_identity<R(Args...)> {};
template <class R, class C, class... Args, bool NoThrow>
struct SignatureOf<R (C::*)(Args...) const noexcept(NoThrow)> : std::type_identity<R(Args...)> {};

}  // namespace Detail

/// A callback that can be compared, and therefore removed from a list again.
///
///     Delegate(&OnTick)               equal to every delegate of that function
///     Delegate(this, &Hud::OnTick)    equal to every delegate of that method on that object
///     Delegate([&](int dt) { ... })   equal to its own copies, which share the one closure
///
/// Only the last form allocates, and only the last owns what it calls.
template <class R, class... Args>
class Delegate<R(Args...)> {
  using Target = Detail::DelegateTarget;
  using Thunk = R (*)(const Target&, Detail::Param<Args>...);

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires(!Detail::IS_DELEGATE<F> && std::is_invocable_r_v<R, F&, Detail::Param<Args>...>)
  Delegate(F callable) {
    if constexpr (std::is_pointer_v<F>) {
      if (!callable) return;
      m_Target.SetFunction(callable);
      m_Thunk = [](const Target& target, Detail::Param<Args>... args) {
        return static_cast<R>(target.Function<F>()(std::forward<Detail::Param<Args>>(args)...));
      };
    } else {
      m_Target.closure = std::make_shared<F>(std::move(callable));
      m_Target.object = m_Target.closure.get();
      m_Thunk = [](const Target& target, Detail::Param<Args>... args) {
        return static_cast<R>((*static_cast<F*>(target.object))(std::forward<Detail::Param<Args>>(args)...));
      };
    }
  }

  template <class T, class C, class M>
    requires std::is_invocable_r_v<R, M C::*, T*, Detail::Param<Args>...>
  Delegate(T* object, M C::*method) {
    m_Target.object = const_cast<C*>(static_cast<const C*>(object));
    m_Target.SetFunction(method);
    m_Thunk = [](const Target& target, Detail::Param<Args>... args) {
      return static_cast<R>((static_cast<C*>(target.object)->*target.Function<M C::*>())(
          std::forward<Detail::Param<Args>>(args)...));
    };
  }

  /// Between void(T) and void(const T&). The result is the same listener.
  template <class... Others>
    requires std::same_as<Thunk, R (*)(const Target&, Detail::Param<Others>...)>
  Delegate(const Delegate<R(Others...)>& other) : m_Thunk(other.m_Thunk), m_Target(other.m_Target) {}

  Delegate(const Delegate&) = default;
  Delegate(Delegate&& other) noexcept
      : m_Thunk(std::exchange(other.m_Thunk, nullptr)), m_Target(std::exchange(other.m_Target, {})) {}
  Delegate& operator=(Delegate other) noexcept {
    std::swap(m_Thunk, other.m_Thunk);
    std::swap(m_Target, other.m_Target);
    return *this;
  }

  /// The callee may replace or destroy this delegate. Throws NullReferenceError when it is empty.
  R operator()(Detail::Param<Args>... args) const {
    if (!m_Thunk) throw NullReferenceError("An empty delegate was called.");
    const Target pinned = m_Target;
    return m_Thunk(pinned, std::forward<Detail::Param<Args>>(args)...);
  }

  explicit operator bool() const { return m_Thunk != nullptr; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.m_Target.object == b.m_Target.object && a.m_Target.function == b.m_Target.function;
  }

 private:
  template <class>
  friend class Delegate;
  template <class...>
  friend class ListenerList;

  Thunk m_Thunk = nullptr;
  Target m_Target;
};

template <class F>
Delegate(F) -> Delegate<typename Detail::SignatureOf<F>::type>;
template <class T, class M>
Delegate(T*, M) -> Delegate<typename Detail::SignatureOf<M>::type>;

template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace NkBase
