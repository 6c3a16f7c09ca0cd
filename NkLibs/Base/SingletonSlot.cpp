#include "NkLibs/Base/SingletonSlot.h"

#include <map>
#include <utility>

namespace NkLibs {

SingletonSlot& SingletonSlot::Of(std::type_index type) {
  static std::mutex s_Mutex;
  static auto& s_Slots = *new std::map<std::type_index, SingletonSlot>();
  const std::lock_guard lock(s_Mutex);
  return s_Slots[type];
}

bool SingletonSlot::IsFilled() {
  const std::lock_guard lock(_mutex);
  return _instance != nullptr;
}

void SingletonSlot::Forget() {
  const std::lock_guard lock(_mutex);
  _ready = nullptr;
  if (_instance) _forgotten.push_back(std::exchange(_instance, nullptr));
}

void* SingletonSlot::Fill(void* (*make)(), void (*init)(void*)) {
  const std::lock_guard lock(_mutex);
  if (_instance) return _instance;
  void* made = _instance = make();
  init(made);
  _ready.store(_instance, std::memory_order_release);
  return made;
}

}  // namespace NkLibs
