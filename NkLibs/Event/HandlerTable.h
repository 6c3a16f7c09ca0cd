#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "NkLibs/Pool/NkAllocator.h"
#include "foundation/Errors.h"

namespace NkLibs {

/// The handlers of a frame bus, one for each id, in the order of the ids.
template <class TE, class Handler, class Order = std::less<TE>>
class HandlerTable {
 public:
  /// Null when the id has no handler.
  Handler* Find(TE id) const {
    const auto entry = _handlers.find(id);
    return entry == _handlers.end() ? nullptr : entry->second.get();
  }

  void Add(TE id, std::shared_ptr<Handler> handler) {
    if (!handler) throw NkBase::NullReferenceError("There is no handler to install.");
    if (!_handlers.try_emplace(id, std::move(handler)).second) {
      throw NkBase::DuplicateKeyError("The event already has a handler.");
    }
    ++_version;
  }

  void AddIfAbsent(TE id) {
    if (!Find(id)) Add(id, NkAllocator::Alloc<Handler>());
  }

  /// The handler is cleared and dropped. It does not go back to its pool.
  void Remove(TE id) {
    const auto entry = _handlers.extract(id);
    if (!entry) return;
    ++_version;
    entry.mapped()->Clear();
  }

  void Clear(TE id) {
    if (const auto entry = _handlers.find(id); entry != _handlers.end())
      std::shared_ptr(entry->second)->Clear();
  }

  void ReleaseAll() {
    ++_version;
    for (auto& [id, handler] : std::exchange(_handlers, {})) NkAllocator::Release(std::move(handler));
  }

  /// A visit may add or remove handlers, its own too; the walk then ends with a CollectionModifiedError.
  template <class Visit>
  void ForEach(Visit visit) {
    const std::uint32_t version = _version;
    for (const auto& entry : _handlers) {
      const std::shared_ptr<Handler> handler = entry.second;
      std::invoke(visit, *handler);
      if (_version != version)
        throw NkBase::CollectionModifiedError("A bus's ids were changed during its tick.");
    }
  }

 private:
  std::map<TE, std::shared_ptr<Handler>, Order> _handlers;
  std::uint32_t _version = 0;
};

}  // namespace NkLibs
