#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "NkLibs/Bridge/GameLog.h"
#include "NkLibs/Define/FrameData.h"
#include "NkLibs/Event/EventArg.h"
#include "NkLibs/Event/EventMap.h"
#include "NkLibs/Event/HandlerTable.h"
#include "NkLibs/Utils/FrameHandler.h"
#include "foundation/EnumNames.h"
#include "foundation/Format.h"

namespace NkLibs {

/// An event bus whose emits wait in a FrameHandler for each id until the owner ticks it. It needs
/// NkAllocator.
///
/// A tick visits the ids in ascending order, so what a listener emits to a larger id can still run in that
/// tick. A listener that throws keeps no other call of the tick from running: the tick raises the first
/// error once they have run. A listener that gives a new id a handler, or calls Release, ends the tick with
/// a CollectionModifiedError. The bus stays usable after any error, but must outlive its tick.
template <class TE>
class FrameEvent {
 public:
  /// These two go to GameLog and are never thrown.
  struct ListenerException : std::logic_error {
    using logic_error::logic_error;
  };
  struct EmitException : std::logic_error {
    using logic_error::logic_error;
  };

  /// Gives the id a handler with limits of the caller's choosing. Throws DuplicateKeyError when it has one.
  void InitEvent(TE eventId, std::shared_ptr<FrameHandler> process) {
    _dictObject.Add(eventId, std::move(process));
  }

  /// Takes a function, a lambda or a Delegate. When the id's listeners have another signature, logs that and
  /// throws InvalidCastError.
  template <class F>
  void AddListener(TE eventId, F handler) {
    auto listener = ToListener(std::move(handler));
    _dictObject.AddIfAbsent(eventId);
    if (const AnyListeners& stored = _dictEvent[eventId]; stored.Refuses(listener)) {
      GameLog::LogException(ListenerException(stored.DescribeRefusal(NkBase::EnumName(eventId), listener)));
    }
    _dictEvent[eventId].Add(std::move(listener));
  }

  /// The next Update begins by dropping the id's queue and all its listeners, those added since included.
  void RemoveListener(TE eventId) {
    if (_dictEvent.Find(eventId)) _removeEvent.insert(eventId);
  }

  /// Queues a call of the listeners that the id has now, with copies of the arguments. Arguments of another
  /// signature are logged and not queued, and so is a derived object given through a polymorphic base, of
  /// which a copy would keep only the base: emit a pointer to one. With warm pools, only the copies can
  /// allocate.
  template <class... Args>
  void Emit(TE eventId, const Args&... args) {
    const AnyListeners* entry = _dictEvent.Find(eventId);
    if (!entry) return;
    const auto* listeners = entry->As<EventArg<Args>...>();
    if (!listeners || !(CopiesWhole(args) && ...)) return LogEmitException(eventId);
    FrameHandler* handler = _dictObject.Find(eventId);
    if (!handler) return;

    auto record = NkAllocator::Alloc<FrameData<EventArg<Args>...>>();
    record->callback = *listeners;
    record->TieArgs() = std::forward_as_tuple(ToEventArg(args)...);
    handler->AddItem(std::move(record));
  }

  /// Runs each id's rate-limited share of its queue.
  void FixUpdate() { _dictObject.ForEach(&FrameHandler::FixUpdate); }

  /// Carries out the removals, then runs everything that is queued.
  void Update(std::int32_t dt) {
    while (!_removeEvent.empty()) OnRemoved(_removeEvent.extract(_removeEvent.begin()).value());
    _dictObject.ForEach([dt](FrameHandler& handler) { handler.Update(dt); });
  }

  /// These drop queued calls and keep the listeners.
  void ClearEventList(TE eventId) { _dictObject.Clear(eventId); }
  void ClearAllItem() { _dictObject.ForEach(&FrameHandler::Clear); }

  /// Forgets everything and returns the handlers to their pool. The bus can be used again.
  void Release() {
    _dictEvent.Clear();
    _removeEvent.clear();
    _dictObject.ReleaseAll();
  }

 private:
  void OnRemoved(TE eventId) {
    _dictObject.Remove(eventId);
    _dictEvent.Remove(eventId);
  }

  [[gnu::cold]] static void LogEmitException(TE id) {
    GameLog::LogException(EmitException(NkBase::Format(
        "Emit frameEvent message id:\"{0}\" but listeners have a different signature than the Emiter.", id)));
  }

  EventMap<TE> _dictEvent;
  HandlerTable<TE, FrameHandler> _dictObject;
  std::set<TE> _removeEvent;
};

}  // namespace NkLibs
