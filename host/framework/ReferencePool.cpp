/*
 * Keeps released records on a shelf for their exact type and hands out the last released first.
 * Acquire marks a record InUse and Release marks it Released, and the shelf's count follows. One
 * mutex guards the shelves and the states.
 */
#include "host/framework/ReferencePool.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NkHost {
namespace {

struct Shelf {
  std::vector<std::shared_ptr<IReference>> released;
  std::size_t inUse = 0;
};

std::mutex s_Mutex;
std::unordered_map<std::type_index, Shelf> s_Shelves;

}  // namespace

// A record's constructor and its Clear may use the pool themselves, so they run outside the lock.

std::shared_ptr<IReference> ReferencePool::Acquire(std::type_index type,
                                                   std::shared_ptr<IReference> (*make)()) {
  std::unique_lock lock(s_Mutex);
  // The reference survives the unlocked stretch: an unordered_map does not move its elements when
  // it grows, and no shelf is erased.
  Shelf& shelf = s_Shelves[type];
  std::shared_ptr<IReference> record;
  if (shelf.released.empty()) {
    lock.unlock();
    record = make();
    lock.lock();
  } else {
    record = std::move(shelf.released.back());
    shelf.released.pop_back();
  }
  record->m_PoolState = IReference::PoolState::InUse;
  ++shelf.inUse;
  return record;
}

void ReferencePool::Release(std::shared_ptr<IReference> record) {
  if (!record) return;
  IReference& released = *record;
  std::unique_lock lock(s_Mutex);
  Shelf& shelf = s_Shelves[typeid(released)];
  // Exchanged under the lock, so when two threads release the same record, only the first goes on
  // to clear and shelve it.
  const auto previous = std::exchange(released.m_PoolState, IReference::PoolState::Released);
  if (previous == IReference::PoolState::Released) return;
  // A Foreign record did not come from Acquire, so it is shelved without having been counted.
  if (previous == IReference::PoolState::InUse) --shelf.inUse;

  lock.unlock();
  released.Clear();
  lock.lock();
  // Shelved only after Clear, so no other thread can acquire a record that is still being reset.
  shelf.released.push_back(std::move(record));
}

std::size_t ReferencePool::InUseCount(std::type_index type) {
  const std::lock_guard lock(s_Mutex);
  return s_Shelves[type].inUse;
}

}  // namespace NkHost
