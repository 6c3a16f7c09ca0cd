#pragma once

namespace NkLibs {

/// An object that resets itself when it returns to its pool.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  virtual void OnPoolRecover() = 0;
};

}  // namespace NkLibs
