#pragma once

#include <tuple>

#include "foundation/ListenerList.h"

namespace NkLibs {

/// A pooled record of kind Base that holds listeners and the arguments to call them with.
template <class Base, class... Args>
class CallRecord : public Base {
 public:
  void OnPoolRecover() override {
    Base::OnPoolRecover();
    callback = {};
    args = std::tuple<Args...>();
  }

  NkBase::ListenerList<Args...> callback;
  std::tuple<Args...> args;

 protected:
  void CallWith(const std::tuple<Args...>& values) const {
    if (callback.Empty()) throw NkBase::NullReferenceError("A queued call has no listener.");
    std::apply(callback, values);
  }
};

}  // namespace NkLibs
