#pragma once

#include <atomic>
#include <mutex>
#include <typeindex>
#include <vector>

namespace NkLibs {

/// Where a Singleton keeps its instance. The slots live in this library because a static member of a template
/// can exist once in every loaded module.
class SingletonSlot {
 public:
  static SingletonSlot& Of(std::type_index type);

  void* Get(void* (*make)(), void (*init)(void*)) {
    void* ready = _ready.load(std::memory_order_acquire);
    return ready ? ready : Fill(make, init);
  }

  bool IsFilled();
  void Forget();

 private:
  void* Fill(void* (*make)(), void (*init)(void*));

  std::recursive_mutex _mutex;
  void* _instance = nullptr;
  std::atomic<void*> _ready = nullptr;  // the instance, once its Init has returned
  std::vector<void*> _forgotten;        // kept for those who still refer to them
};

}  // namespace NkLibs
