#pragma once

#include <tuple>

#include "NkLibs/Define/ArgFields.h"
#include "foundation/Errors.h"
#include "foundation/ListenerList.h"

namespace NkLibs {

/// A pooled record of kind Base that holds listeners and the arguments to call them with.
template <class Base, class... Args>
class CallRecord : public Base, public ArgFields<Args...> {
 public:
  void OnPoolRecover() override {
    Base::OnPoolRecover();
    callback = {};
    this->TieArgs() = std::tuple<Args...>();
  }

  NkBase::ListenerList<Args...> callback;

 protected:
  template <class Tuple>
  void CallWith(const Tuple& values) const {
    if (callback.Empty()) throw NkBase::NullReferenceError("A queued call has no listener.");
    std::apply(callback, values);
  }
};

}  // namespace NkLibs
