#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/framework/pool/ObjectBase.h"

namespace NkHost {

/// Times are in seconds, unscaled.
struct ObjectPoolSettings {
  float autoReleaseInterval = 0;
  std::size_t capacity = 0;
  /// How long an item may go without users.
  float expireTime = 0;
};

/// Shares named items among any number of users each.
///
/// An item that has users is never dropped. The others are once they have expired, and beyond that, longest
/// unused first, for as long as the pool is over its capacity. The pool sees to this at every auto-release
/// interval, and whenever an item comes or loses its last user while it is over its capacity.
class ObjectPool {
 public:
  using Item = std::shared_ptr<ObjectBase>;

  explicit ObjectPool(ObjectPoolSettings settings) : m_Settings(settings) {}

  std::size_t Count() const { return m_Items.size(); }

  /// The item that Spawn would give, if any. One whose target has been destroyed is not found any more.
  Item Find(std::string_view name) const;

  /// `spawned` gives the item its first user. Even without one it is still there when the call returns. A
  /// name that Find knows is a FrameworkError.
  void Register(const Item& item, bool spawned);

  /// Counts one more user of the item of that name. Null when there is none.
  Item Spawn(std::string_view name);
  /// Counts one less. An item that has none is a FrameworkError.
  void Unspawn(const Item& item);

 private:
  friend class ObjectPoolComponent;

  using Items = std::multimap<std::string, Item, std::less<>>;

  void Update(Duration elapsed);
  void Shutdown();
  void DropUnused(const Item& spared = nullptr);
  void Drop(const std::vector<Items::iterator>& places, bool isShutdown);

  ObjectPoolSettings m_Settings;
  Items m_Items;
  Duration m_Now{}, m_LastAutoRelease{};
};

}  // namespace NkHost
