#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/SceneObject.h"

namespace NkHost {

/// Owns every engine object and runs the components' callbacks.
class SceneGraph {
 public:
  /// The oldest object of that name and class, if any: by default a scene object.
  template <std::derived_from<Object> T = SceneObject>
  Handle<T> Find(std::string_view name) const {
    for (const auto& [id, object] : m_Objects) {
      if (object->Name() != name) continue;
      if (auto* found = dynamic_cast<T*>(object.get())) return found;
    }
    return nullptr;
  }

  /// The scene objects that have no parent, oldest first.
  std::vector<Handle<SceneObject>> Roots() const;

  /// Queues a message for the components of the object so named. It is delivered before the next frame, and
  /// logged as an error when nobody takes it. Any thread may send.
  void SendMessage(std::string objectName, std::string messageName, std::string payload);

 private:
  friend class Engine;
  friend class Object;
  friend class SceneObject;

  struct Message {
    std::string objectName, name, payload;
  };

  Object& Adopt(std::unique_ptr<Object> object);
  void Retire(const Object& object);
  void Schedule(Component& component);

  void DeliverMessages();
  void Deliver(const Message& message) const;
  void Start();
  void Update() { RunStarted(&Component::OnUpdate); }
  void LateUpdate() { RunStarted(&Component::OnLateUpdate); }
  void RunStarted(void (Component::*callback)());
  void FreeRetired();
  void Shutdown();

  std::map<std::int32_t, std::unique_ptr<Object>> m_Objects;  // by instance id, which is by age
  std::vector<std::unique_ptr<Object>> m_Retired;
  std::vector<Handle<Component>> m_Components;
  std::mutex m_MessagesMutex;
  std::vector<Message> m_Messages;
};

}  // namespace NkHost
