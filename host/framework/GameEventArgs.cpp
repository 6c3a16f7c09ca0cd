/*
 * Numbers the event classes from 1, in the order in which they first ask, under a lock.
 */
#include "host/framework/GameEventArgs.h"

#include <mutex>
#include <unordered_map>

namespace NkHost {

int GameEventArgs::IdOf(std::type_index type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, int> ids;
  const std::lock_guard lock(mutex);
  // size() is read before the insertion, so the first type gets 0 + 1 = 1; a known type keeps its
  // id.
  return ids.try_emplace(type, static_cast<int>(ids.size()) + 1).first->second;
}

}  // namespace NkHost
