#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace NkHost {

/// A class or member is missing, a value is of another kind than asked for, or the called method threw.
struct InteropError : std::runtime_error {
  using runtime_error::runtime_error;
};

class IAndroidReference;

/// What crosses the interop. The first alternative stands for null, and for the result of a void method.
using AndroidValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                                  std::shared_ptr<IAndroidReference>>;

/// A class or an object on the Android side, released when its last owner lets go. The members of a class
/// are its static ones. Every failure is an InteropError.
class IAndroidReference {
 public:
  virtual ~IAndroidReference() = default;

  virtual AndroidValue GetField(std::string_view name) = 0;
  virtual AndroidValue Call(std::string_view method, std::span<const AndroidValue> args) = 0;
  virtual std::string ToString() const = 0;
};

/// What a binding to the device implements. Code above the host uses it through AndroidObject.
class IAndroidRuntime {
 public:
  virtual ~IAndroidRuntime() = default;

  /// By its full name. Throws InteropError when the app has no such class.
  virtual std::shared_ptr<IAndroidReference> OpenClass(std::string_view name) = 0;
};

}  // namespace NkHost
