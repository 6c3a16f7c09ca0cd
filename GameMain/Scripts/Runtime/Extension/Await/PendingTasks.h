#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "foundation/Errors.h"
#include "foundation/Task.h"

namespace FrameworkExtensions::Await {

/// Tasks that wait for an event, each under the key by which that event will name it.
template <class Key, class T>
class PendingTasks {
 public:
  /// Throws DuplicateKeyError when a task is pending under the key.
  NkBase::Task<T> Add(Key key) {
    const auto [entry, added] = m_Sources.try_emplace(std::move(key));
    if (!added) throw NkBase::DuplicateKeyError("An item with the same key has already been added.");
    return entry->second.GetTask();
  }

  /// Adds the task and then starts its request. What `start` throws leaves no entry behind.
  NkBase::Task<T> Add(const Key& key, auto start) {
    NkBase::Task<T> task = Add(key);
    try {
      start();
    } catch (...) {
      m_Sources.erase(key);
      throw;
    }
    return task;
  }

  /// Frees the key before the task is completed, so that the code it resumes may use the key again.
  std::optional<NkBase::TaskSource<T>> Take(const Key& key) {
    const auto entry = m_Sources.extract(key);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
  }

 private:
  std::unordered_map<Key, NkBase::TaskSource<T>> m_Sources;
};

}  // namespace FrameworkExtensions::Await
