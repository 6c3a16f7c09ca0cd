/*
 * Counts the users of named items and drops the idle ones by age and by number. Spawn adds a user;
 * Unspawn takes one away and notes the time, on a clock that only Update moves. DropUnused chooses
 * what must go, and Drop takes it out and releases it.
 */
#include "host/framework/pool/ObjectPool.h"

#include <algorithm>

#include "host/engine/EngineLog.h"
#include "host/framework/FrameworkError.h"

namespace NkHost {
namespace {

using Seconds = std::chrono::duration<double>;

}  // namespace

ObjectPool::Item ObjectPool::Find(std::string_view name) const {
  // A name can have several entries: an item whose target was destroyed stays in until it is
  // dropped, and a new one may be registered beside it.
  for (auto [place, end] = m_Items.equal_range(name); place != end; ++place) {
    if (place->second->Target()) return place->second;
  }
  return nullptr;
}

void ObjectPool::Register(const Item& item, bool spawned) {
  if (Find(item->Name())) throw FrameworkError("The pool already has an item '" + item->Name() + "'.");
  item->m_SpawnCount = spawned ? 1 : 0;
  item->m_LastUseTime = m_Now;
  m_Items.emplace(item->Name(), item);
  if (Count() > m_Settings.capacity) DropUnused(item);
}

ObjectPool::Item ObjectPool::Spawn(std::string_view name) {
  Item item = Find(name);
  if (item) ++item->m_SpawnCount;
  return item;
}

void ObjectPool::Unspawn(const Item& item) {
  if (item->m_SpawnCount == 0) throw FrameworkError("The pool item '" + item->Name() + "' has no users.");
  item->m_LastUseTime = m_Now;
  if (--item->m_SpawnCount == 0 && Count() > m_Settings.capacity) DropUnused();
}

void ObjectPool::Update(Duration elapsed) {
  m_Now += elapsed;
  if (m_Now - m_LastAutoRelease < Seconds(m_Settings.autoReleaseInterval)) return;
  m_LastAutoRelease = m_Now;
  DropUnused();
}

void ObjectPool::Shutdown() {
  std::vector<Items::iterator> all;
  for (auto place = m_Items.begin(); place != m_Items.end(); ++place) all.push_back(place);
  Drop(all, true);
}

void ObjectPool::DropUnused(const Item& spared) {
  std::vector<Items::iterator> unused;
  for (auto place = m_Items.begin(); place != m_Items.end(); ++place) {
    if (place->second->m_SpawnCount == 0 && place->second != spared) unused.push_back(place);
  }
  const auto lastUse = [](Items::iterator place) { return place->second->m_LastUseTime; };
  std::ranges::stable_sort(unused, {}, lastUse);

  // With 5 items, a capacity of 3 and three of them idle, rank 0 goes as 5 > 3 and rank 1 as 4 >
  // 3, but rank 2 only if it has expired. The longest unused come first, so once one may stay,
  // those after it may too.
  const auto mustGo = [&](std::size_t rank) {
    return Count() - rank > m_Settings.capacity ||
           m_Now - lastUse(unused[rank]) >= Seconds(m_Settings.expireTime);
  };
  std::size_t going = 0;
  while (going < unused.size() && mustGo(going)) ++going;
  unused.resize(going);
  Drop(unused, false);
}

// All are taken out first, as releasing one may call the pool.
void ObjectPool::Drop(const std::vector<Items::iterator>& places, bool isShutdown) {
  std::vector<Item> dropped;
  dropped.reserve(places.size());
  // Extracting one entry leaves the iterators to the others valid, so the places gathered
  // beforehand can be worked through.
  for (const auto place : places) dropped.push_back(std::move(m_Items.extract(place).mapped()));
  for (Item& item : dropped) {
    EngineLog::Guard([&] { item->Release(isShutdown); });
    ReferencePool::Release(std::move(item));
  }
}

}  // namespace NkHost
