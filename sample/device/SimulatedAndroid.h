#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"
#include "host/device/IAndroidRuntime.h"

namespace NkSample {

/// An Android runtime whose classes are tables of fields and methods. It keeps a journal of the calls.
class SimulatedAndroid final : public NkHost::IAndroidRuntime {
 public:
  using Arguments = std::span<const NkHost::AndroidValue>;

  /// A class or an object. A member that is not in its tables is an InteropError.
  class Object final : public NkHost::IAndroidReference {
   public:
    Object(SimulatedAndroid& android, std::string name) : m_Android(android), m_Name(std::move(name)) {}

    NkHost::AndroidValue GetField(std::string_view name) override;
    NkHost::AndroidValue Call(std::string_view method, Arguments args) override;
    std::string ToString() const override { return m_Name; }

    /// Adds a method that gives that result and does nothing else.
    void AddMethod(std::string name, NkHost::AndroidValue result = {});

    std::map<std::string, NkHost::AndroidValue, std::less<>> fields;
    std::map<std::string, NkBase::Delegate<NkHost::AndroidValue(Arguments)>, std::less<>> methods;

   private:
    SimulatedAndroid& m_Android;
    std::string m_Name;
  };

  SimulatedAndroid() = default;
  SimulatedAndroid(const SimulatedAndroid&) = delete;
  SimulatedAndroid& operator=(const SimulatedAndroid&) = delete;
  /// The app may keep its handles for longer. They are left without members, so using one is an InteropError.
  ~SimulatedAndroid() override;

  /// For a method to read what it is given. One that is missing or of another kind is an InteropError.
  template <class T>
  static const T& Argument(Arguments args, std::size_t index) {
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (!value) throw NkHost::InteropError("There is no method with these arguments.");
    return *value;
  }

  std::shared_ptr<NkHost::IAndroidReference> OpenClass(std::string_view name) override;

  /// The class of that full name, which is added if it is new.
  Object& Class(std::string_view name);
  std::shared_ptr<Object> NewObject(std::string name);

  /// The calls since the last time, each as in `WbSDKHelper.shareImg(activity, 2, "a.jpg")`.
  std::vector<std::string> TakeCalls() { return std::exchange(m_Calls, {}); }

 private:
  std::map<std::string, std::shared_ptr<Object>, std::less<>> m_Classes;
  std::vector<std::shared_ptr<Object>> m_Objects;  // the classes too
  std::vector<std::string> m_Calls;
};

}  // namespace NkSample
