#pragma once

#include <string>

#include "host/engine/FrameClock.h"
#include "host/engine/Object.h"
#include "host/framework/ReferencePool.h"

namespace NkHost {

/// An item of an ObjectPool: an engine object under a name, and the way to get rid of it.
class ObjectBase : public IReference {
 public:
  const std::string& Name() const { return m_Name; }
  Handle<Object> Target() const { return m_Target; }
  /// How many users it has.
  int SpawnCount() const { return m_SpawnCount; }

  /// Gets rid of the target. The pool calls it for an item that it drops.
  virtual void Release(bool isShutdown) = 0;

  void Clear() override;

 protected:
  /// An absent target is a FrameworkError.
  void Initialize(std::string name, Handle<Object> target);

 private:
  friend class ObjectPool;

  std::string m_Name;
  Handle<Object> m_Target;
  int m_SpawnCount = 0;
  Duration m_LastUseTime{};
};

}  // namespace NkHost
