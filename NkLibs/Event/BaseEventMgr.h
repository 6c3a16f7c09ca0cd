#pragma once

#include <stdexcept>
#include <utility>

#include "NkLibs/Bridge/GameLog.h"
#include "NkLibs/Event/EventArg.h"
#include "NkLibs/Event/EventMap.h"
#include "foundation/EnumNames.h"

namespace NkLibs {

/// An event bus that calls its listeners at once. An id has one signature at a time, that of its listeners.
/// A listener may do anything to the bus. Main thread only.
template <class TE>
class BaseEventMgr {
 public:
  /// These two go to GameLog and are never thrown.
  struct ListenerException : std::logic_error {
    using logic_error::logic_error;
  };
  struct EmitException : std::logic_error {
    using logic_error::logic_error;
  };

  /// Takes a function, a lambda or a Delegate. To remove a lambda later, keep it as a Delegate. When the id's
  /// listeners have another signature, logs that and throws InvalidCastError.
  template <class F>
  void AddListener(TE id, F handler) {
    auto listener = ToListener(std::move(handler));
    if (const AnyListeners& stored = dictEvent[id]; stored.Refuses(listener)) {
      GameLog::LogException(ListenerException(stored.DescribeRefusal(NkBase::EnumName(id), listener)));
    }
    dictEvent[id].Add(std::move(listener));
  }

  /// Removes the listener's last occurrence, if any.
  template <class F>
  void RemoveListener(TE id, F handler) {
    const auto listener = ToListener(std::move(handler));
    AnyListeners* entry = dictEvent.Find(id);
    if (entry && entry->Remove(listener) && entry->Empty()) dictEvent.Remove(id);
  }

  /// Calls the id's listeners in the order they were added. Listeners added or removed meanwhile take effect
  /// from the next emit, and an error that one throws ends this one. Arguments of another signature are
  /// logged and reach nobody. Allocates nothing, beyond the std::string that a C string becomes (empty for a
  /// null one). Classes other than small plain ones and smart pointers are not copied: listeners get the
  /// emitter's own object, so emit a copy of one that a listener may change or destroy.
  template <class... Args>
  void Emit(TE id, const Args&... args) {
    const AnyListeners* entry = dictEvent.Find(id);
    if (!entry) return;
    if (const auto* listeners = entry->As<EventArg<Args>...>()) {
      (*listeners)(ToEventArg(args)...);
    } else {
      LogEmitException(id);
    }
  }

  void Clear() { dictEvent.Clear(); }

 private:
  [[gnu::cold, gnu::noinline]] static void LogEmitException(TE id) {
    GameLog::LogException(EmitException(DescribeEmitMismatch(NkBase::EnumName(id))));
  }

  EventMap<TE> dictEvent;
};

}  // namespace NkLibs
