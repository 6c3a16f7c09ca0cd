#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "NkLibs/Define/DelayFrameData.h"
#include "NkLibs/Event/EventArg.h"
#include "NkLibs/Event/EventMap.h"
#include "NkLibs/Event/HandlerTable.h"
#include "NkLibs/Utils/FrameDelayHandler.h"
#include "foundation/Errors.h"

namespace NkLibs {

/// An event bus whose emits run some ticks later, once or repeatedly. An id has one listener at most. It
/// needs NkAllocator.
///
/// A tick visits the ids in ascending order, so what a listener emits to a larger id takes its first step in
/// that tick. A listener that throws keeps no other record of the tick from its step: the tick raises the
/// first error once they have taken it. A listener that adds or removes an id, or calls Release, ends the
/// tick with a CollectionModifiedError. The bus stays usable after any error, but must outlive its tick.
template <class TE>
class FrameDelayEvent {
 public:
  /// Gives the id a handler of the caller's. Throws DuplicateKeyError when it has one. Delays come from the
  /// emits, so `info` has no effect.
  void InitEvent(TE eventId, DelayInfo /*info*/, std::shared_ptr<FrameDelayHandler> process) {
    dictObject.Add(eventId, std::move(process));
  }

  /// Takes a function, a lambda or a Delegate. Throws DuplicateKeyError when the id has a listener.
  template <class F>
  void AddListener(TE eventId, F handler) {
    if (dictEvent.Find(eventId)) throw NkBase::DuplicateKeyError("The event already has a listener.");
    dictObject.AddIfAbsent(eventId);
    dictEvent[eventId].Add(ToListener(std::move(handler)));
  }

  /// Takes effect at once: the id's pending calls never run.
  void RemoveListener(TE eventId) {
    dictObject.Remove(eventId);
    dictEvent.Remove(eventId);
  }

  /// Schedules a call of the id's listener, if it has one, with copies of the arguments. Throws
  /// InvalidCastError when they have another signature, and for a derived object given through a
  /// polymorphic base, of which a copy would keep only the base: emit a pointer to one. With warm pools,
  /// only the copies can allocate.
  template <class... Args>
  void Emit(TE eventId, DelayInfo info, const Args&... args) {
    const AnyListeners* entry = dictEvent.Find(eventId);
    FrameDelayHandler* handler = dictObject.Find(eventId);
    if (!entry || !handler) return;
    auto listener = entry->Cast<EventArg<Args>...>();
    if (!(CopiesWhole(args) && ...))
      throw NkBase::InvalidCastError("A copy would keep only the base of an argument.");

    auto record = NkAllocator::Alloc<DelayFrameData<EventArg<Args>...>>();
    record->Init(info);
    record->callback = std::move(listener);
    record->TieArgs() = std::forward_as_tuple(ToEventArg(args)...);
    handler->AddItem(std::move(record));
  }

  /// Call it once in every logic tick.
  void FixUpdate() { dictObject.ForEach(&FrameDelayHandler::FixUpdate); }

  /// Whether a call of the id is pending.
  bool HasEvent(TE eventId) const {
    const FrameDelayHandler* handler = dictObject.Find(eventId);
    return handler && handler->Count() > 0;
  }

  /// These drop pending calls and keep the listeners.
  void ClearEventList(TE eventId) { dictObject.Clear(eventId); }
  void ClearAllItem() { dictObject.ForEach(&FrameDelayHandler::Clear); }

  /// Forgets everything and returns the handlers to their pool. The bus can be used again.
  void Release() {
    dictEvent.Clear();
    dictObject.ReleaseAll();
  }

 private:
  struct EventOrder {
    bool operator()(TE a, TE b) const { return static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b); }
  };

  EventMap<TE> dictEvent;
  HandlerTable<TE, FrameDelayHandler, EventOrder> dictObject;
};

}  // namespace NkLibs
