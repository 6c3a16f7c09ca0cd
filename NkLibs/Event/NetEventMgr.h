#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

#include "NkLibs/Event/AnyListeners.h"
#include "NkLibs/Event/EventArg.h"

namespace NkLibs {

/// An event bus whose events are network messages, keyed by their type. It otherwise works as BaseEventMgr.
class NetEventMgr final {
 public:
  /// Neither is ever thrown. An EmitException goes to GameLog; a listener that does not fit its message type
  /// does not compile, so no ListenerException does.
  struct ListenerException : std::logic_error {
    using logic_error::logic_error;
  };
  struct EmitException : std::logic_error {
    using logic_error::logic_error;
  };

  /// The message type T is that of the handler's argument, and need not be written.
  template <class T>
  void AddListener(NkBase::Action<T> handler) {
    using Message = EventArg<T>;
    dictEvent[typeid(Message)].Add(NkBase::Action<Message>(std::move(handler)));
  }
  template <class F>
  void AddListener(F handler) {
    AddListener(ToListener(std::move(handler)));
  }

  /// Removes the listener's last occurrence, if any.
  template <class T>
  void RemoveListener(NkBase::Action<T> handler) {
    const auto entry = dictEvent.find(typeid(T));
    if (!handler || entry == dictEvent.end()) return;
    entry->second.Remove(ToListener(handler));
    if (entry->second.Empty()) dictEvent.erase(entry);
  }
  template <class F>
  void RemoveListener(F handler) {
    RemoveListener(ToListener(std::move(handler)));
  }

  /// Calls the listeners of the message's run-time type. That must be T, which is the argument's own type
  /// unless it is written; otherwise the mismatch is logged and nobody is called.
  template <class T = void, class Given>
  void Emit(const Given& msg) {
    using Message = std::conditional_t<std::is_void_v<T>, Given, T>;
    const auto entry = dictEvent.find(typeid(msg));
    if (entry == dictEvent.end()) return;
    if (const auto* listeners = entry->second.template As<Message>()) {
      (*listeners)(*static_cast<const Message*>(dynamic_cast<const void*>(&msg)));
    } else {
      LogEmitException(typeid(msg));
    }
  }

 private:
  static void LogEmitException(std::type_index type);

  boost::unordered_flat_map<std::type_index, AnyListeners, std::hash<std::type_index>> dictEvent;
};

}  // namespace NkLibs
