#pragma once

#include "NkLibs/Base/Singleton.h"

namespace NkHost {

/// The base of a game's module registry: one T per process, whose Init runs on first use.
template <class T>
class ModuleManager : public NkLibs::Singleton<T> {
 public:
  /// Forgets the modules. The instance stays.
  virtual void Shutdown() = 0;
};

}  // namespace NkHost
