#pragma once

#include <cstdint>
#include <memory>

#include "NkLibs/Pool/AnyObject.h"
#include "foundation/EnumNames.h"

namespace NkLibs {

enum class EObjectPoolClearMode : std::int32_t {
  None,
  PerformanceFirst,  ///< Pools of IPoolable types and of lists keep their objects.
  SyncFirst,         ///< Every pool is emptied and warmed up again, so that all peers start alike.
};
BOOST_DESCRIBE_ENUM(EObjectPoolClearMode, None, PerformanceFirst, SyncFirst)

/// A pool as the allocator sees it.
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;

  /// Takes an object back, and says whether the pool now holds it.
  virtual bool Put(AnyObject obj) = 0;

  /// Hands out the next object. One that is not a T is dropped, and the result is null.
  template <class T>
  std::shared_ptr<T> GetObj() {
    return GetAny().As<T>();
  }

  virtual void ClearAll(EObjectPoolClearMode mode) = 0;

 protected:
  virtual AnyObject GetAny() = 0;
};

}  // namespace NkLibs
