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
    const auto entry = m_Handlers.find(id);
    return entry == m_Handlers.end() ? nullptr : entry->second.get();
  }

  void Add(TE id, std::shared_ptr<Handler> handler) {
    if (!handler) throw NkBase::NullReferenceError("There is no handler to install.");
    if (!m_Handlers.try_emplace(id, std::move(handler)).second) {
      throw NkBase::DuplicateKeyError("The event already has a handler.");
    }
    ++m_Version;
  }

  void AddIfAbsent(TE id) {
    if (!Find(id)) Add(id, NkAllocator::Alloc<Handler>());
  }

  /// The handler is cleared and dropped. It does not go back to its pool.
  void Remove(TE id) {
    const auto entry = m_Handlers.extract(id);
    if (!entry) return;
    ++m_Version;
    entry.mapped()->Clear();
  }

  void Clear(TE id) {
    if (const auto entry = m_Handlers.find(id); entry != m_Handlers.end())
      std::shared_ptr(entry->second)->Clear();
  }

  void ReleaseAll() {
    ++m_Version;
    for (auto& [id, handler] : std::exchange(m_Handlers, {})) NkAllocator::Release(std::move(handler));
  }

  /// Visits every handler, also after a visit that throws, and then raises the first error. A visit may add
  /// or remove handlers, its own too; the walk then ends with that error, or else a CollectionModifiedError.
  template <class Visit>
  void ForEach(Visit visit) {
    const std::uint32_t version = m_Version;
    NkBase::FirstError errors;
    for (const auto& entry : m_Handlers) {
      const std::shared_ptr<Handler> handler = entry.second;
      errors.Catch([&] { std::invoke(visit, *handler); });
      if (m_Version != version) {
        errors.Rethrow();
        throw NkBase::CollectionModifiedError("A bus's ids were changed during its tick.");
      }
    }
    errors.Rethrow();
  }

 private:
  std::map<TE, std::shared_ptr<Handler>, Order> m_Handlers;
  std::uint32_t m_Version = 0;
};

}  // namespace NkLibs
