#include "NkLibs/Pool/ObjectAllocator.h"

namespace NkLibs {

void ObjectAllocator::Update(std::int32_t /*dt*/) { ReleaseLaterObjects(); }

void ObjectAllocator::ClearAll(EObjectPoolClearMode mode) {
  if (mode == EObjectPoolClearMode::None) return;
  ReleaseLaterObjects();
  if (!_dictPool) return;
  // A copy is walked, since the constructors that a warm-up runs may allocate and so add pools.
  for (const auto& [type, pool] : PoolDictionary(*_dictPool)) {
    if (pool) pool->ClearAll(mode);
  }
}

PoolDictionary& ObjectAllocator::Registry() const {
  if (!_dictPool) throw NkBase::NullReferenceError("The allocator was used before it was given its pools.");
  return *_dictPool;
}

IObjectPool* ObjectAllocator::GetObjectPool(const TypeKey& type) const {
  const auto* entry = Registry().Find(type);
  return entry ? entry->get() : nullptr;
}

IObjectPool& ObjectAllocator::EnsureObjectPool(const TypeKey& type,
                                               std::shared_ptr<IObjectPool> (*makePool)()) {
  if (IObjectPool* pool = GetObjectPool(type)) return *pool;
  if (_dictPool->Contains(type)) throw NkBase::NullReferenceError("The type is registered without a pool.");
  return *_dictPool->Add(type, makePool());
}

void ObjectAllocator::AddLaterObject(AnyObject obj) {
  if (obj && _laterSet.Add(obj.Address())) _laterObjects.Enqueue(std::move(obj));
}

void ObjectAllocator::ReleaseLaterObjects() {
  for (std::size_t left = _laterObjects.Count(); left > 0 && !_laterObjects.Empty(); --left) {
    AnyObject obj = _laterObjects.Dequeue();
    _laterSet.Remove(obj.Address());
    if (IObjectPool* pool = GetObjectPool(obj.Type())) pool->Put(std::move(obj));
  }
}

}  // namespace NkLibs
