/*
 * Carries the slower paths of the allocator: finding a pool when its hint is stale, adding pools,
 * and keeping the temporaries. AllocTemp lists an object here, and Update or ClearAll later takes
 * it off and offers it to the pool of its most derived type. A second queue and an index follow
 * the owners of some temporaries, in step with the list.
 */
#include "NkLibs/Pool/ObjectAllocator.h"

#include "foundation/Errors.h"

namespace NkLibs {

void ObjectAllocator::Update(std::int32_t /*dt*/) { ReleaseLaterObjects(); }

void ObjectAllocator::ClearAll(EObjectPoolClearMode mode) {
  if (mode == EObjectPoolClearMode::None) return;
  // Temporaries go back first; returned after the clearing, they would refill pools just emptied.
  ReleaseLaterObjects();
  if (!_dictPool) return;
  // A copy is walked, since the constructors that a warm-up runs may allocate and so add pools.
  for (const auto& [type, pool] : PoolDictionary(*_dictPool)) {
    if (pool) pool->ClearAll(mode);
  }
}

IObjectPool* ObjectAllocator::LookUpObjectPool(const std::type_info& type) {
  if (!_dictPool) throw NkBase::NullReferenceError("The allocator was used before it was given its pools.");
  const auto position = _dictPool->PositionOf(type);
  if (!position) return nullptr;
  IObjectPool* pool = _dictPool->EntryAt(*position).second.get();
  // Types that share a hint slot overwrite each other, which costs a look-up but never yields the
  // wrong pool, since each use checks the key.
  HintFor(type) = {*position, pool};
  return pool;
}

IObjectPool& ObjectAllocator::AddObjectPool(const std::type_info& type, std::shared_ptr<IObjectPool> pool) {
  if (_dictPool->Contains(type)) throw NkBase::NullReferenceError("The type is registered without a pool.");
  return *_dictPool->Add(type, std::move(pool));
}

bool ObjectAllocator::ReleaseToAnyPool(AnyObject obj) {
  IObjectPool* pool = GetObjectPool(obj.Type());
  return pool && pool->Put(std::move(obj));
}

void ObjectAllocator::AddLaterObject(AnyObject obj, bool mayHaveBasesAtOffsets) {
  if (!obj) return;
  const void* address = obj.Address();
  // Read before obj is moved into the list, which leaves it empty.
  std::weak_ptr<const void> owner = mayHaveBasesAtOffsets ? obj.Owner() : std::weak_ptr<const void>();
  if (_laterObjects.Enqueue({std::move(obj), mayHaveBasesAtOffsets}, address) && mayHaveBasesAtOffsets) {
    _laterOwnersToIndex.Enqueue(std::move(owner));
  }
}

void ObjectAllocator::IndexLaterOwners() {
  while (!_laterOwnersToIndex.Empty()) _laterOwners.Add(_laterOwnersToIndex.Dequeue());
}

void ObjectAllocator::ReleaseLaterObjects() {
  // The count is fixed at the start: with 3 listed and 1 added by a reset, 3 leave and 1 stays.
  // The Empty test covers a reset that itself drains the list.
  for (std::size_t left = _laterObjects.Count(); left > 0 && !_laterObjects.Empty(); --left) {
    auto [obj, mayHaveBasesAtOffsets] = _laterObjects.Dequeue();
    if (mayHaveBasesAtOffsets) {
      // The indexed owners are older than those still to be indexed.
      if (_laterOwners.Empty()) {
        _laterOwnersToIndex.Dequeue();
      } else {
        _laterOwners.Remove(obj.Owner());
      }
    }
    // Put may run a reset that throws or takes temporaries, so the object is already off the list
    // and its owner forgotten.
    if (IObjectPool* pool = GetObjectPool(obj.Type())) pool->Put(std::move(obj));
  }
}

}  // namespace NkLibs
