#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/device/IAndroidRuntime.h"

namespace NkHost {

/// A typed handle to an Android class or object; empty for null. Every failure is an InteropError.
///
/// Arguments and results are bool, std::int32_t, std::int64_t, texts and other handles. An absent optional
/// passes as null, and a null text is read as the empty one.
class AndroidObject {
 public:
  /// The engine's own class. Its static field "currentActivity" is the app's activity.
  static constexpr std::string_view PLAYER_CLASS = "com.nk.engine.Player";

  AndroidObject() = default;

  /// The handle's fields and methods are the static ones of the class.
  static AndroidObject OpenClass(std::string_view name);
  static AndroidObject CurrentActivity();

  template <class T>
  T Get(std::string_view field) const {
    return Unwrap<T>(Reference().GetField(field), field);
  }

  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const {
    const std::array<AndroidValue, sizeof...(Args)> values{Wrap(args)...};
    [[maybe_unused]] AndroidValue result = Reference().Call(method, values);
    if constexpr (!std::is_void_v<Result>) return Unwrap<Result>(std::move(result), method);
  }

  std::string ToString() const { return m_Reference ? m_Reference->ToString() : ""; }

 private:
  explicit AndroidObject(std::shared_ptr<IAndroidReference> reference) : m_Reference(std::move(reference)) {}

  IAndroidReference& Reference() const;

  static AndroidValue Wrap(const AndroidObject& object) {
    return object.m_Reference ? AndroidValue(object.m_Reference) : AndroidValue();
  }
  template <class T>
  static AndroidValue Wrap(const std::optional<T>& value) {
    return value ? Wrap(*value) : AndroidValue();
  }
  template <class T>
  static AndroidValue Wrap(const T& value) {
    return value;
  }

  template <class T>
  static T Unwrap(AndroidValue value, std::string_view member) {
    using Stored = std::conditional_t<std::same_as<T, AndroidObject>, std::shared_ptr<IAndroidReference>, T>;
    if (Stored* stored = std::get_if<Stored>(&value)) return T(std::move(*stored));
    if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value)) return T();
    throw InteropError("'" + std::string(member) + "' gave a value of another kind.");
  }

  std::shared_ptr<IAndroidReference> m_Reference;
};

}  // namespace NkHost
