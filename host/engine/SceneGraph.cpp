/*
 * Keeps the live objects in a map ordered by id and walks the scheduled components to run their
 * callbacks. Messages may come from other threads, so their queue has a lock; the other state has
 * none. Destroyed objects move from the map to a retired list, where their memory stays valid for
 * a callback that is still running, until FreeRetired empties it. A component has to pass through
 * Start before Update or LateUpdate reaches it.
 */
#include "host/engine/SceneGraph.h"

#include "foundation/Format.h"
#include "host/engine/EngineLog.h"

// The components are walked by index throughout, because a callback may add more.
namespace NkHost {

std::vector<Handle<SceneObject>> SceneGraph::Roots() const {
  std::vector<Handle<SceneObject>> roots;
  for (const Handle<Component>& component : m_Components) {
    const Handle<Transform> transform = component.As<Transform>();
    if (transform && !transform->Parent()) roots.push_back(transform->Owner());
  }
  return roots;
}

void SceneGraph::SendMessage(std::string objectName, std::string messageName, std::string payload) {
  const std::lock_guard lock(m_MessagesMutex);
  m_Messages.push_back({std::move(objectName), std::move(messageName), std::move(payload)});
}

Object& SceneGraph::Adopt(std::unique_ptr<Object> object) {
  const std::int32_t id = object->InstanceId();
  return *(m_Objects[id] = std::move(object));
}

void SceneGraph::Retire(const Object& object) {
  if (auto owned = m_Objects.extract(object.InstanceId())) m_Retired.push_back(std::move(owned.mapped()));
}

void SceneGraph::Schedule(Component& component) { m_Components.emplace_back(&component); }

void SceneGraph::DeliverMessages() {
  std::vector<Message> messages;
  {
    const std::lock_guard lock(m_MessagesMutex);
    // Swapped out so that the lock is free while callbacks run. OnMessage may itself call
    // SendMessage, and what it queues waits for the next delivery.
    messages.swap(m_Messages);
  }
  for (const Message& message : messages) EngineLog::Guard([&] { Deliver(message); });
}

void SceneGraph::Deliver(const Message& message) const {
  bool taken = false;
  if (const Handle<SceneObject> receiver = Find(message.objectName)) {
    for (const Handle<Component>& component : receiver->Components()) {
      // One taker does not end the loop: the components after it get the message too.
      if (component && component->OnMessage(message.name, message.payload)) taken = true;
    }
  }
  // The payload stays out of the log: it may hold a token.
  if (!taken) {
    EngineLog::Error(
        NkBase::Format("Nobody on '{0}' takes the message '{1}'.", message.objectName, message.name));
  }
}

void SceneGraph::Start() {
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component* component = m_Components[i].Get();
    // A component that is disabled now keeps m_Started false, so a later call can still start it.
    if (!component || !component->m_Enabled || std::exchange(component->m_Started, true)) continue;
    EngineLog::Guard([&] { component->OnStart(); });
  }
}

void SceneGraph::RunStarted(void (Component::*callback)()) {
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component* component = m_Components[i].Get();
    if (component && component->m_Enabled && component->m_Started) {
      EngineLog::Guard([&] { (component->*callback)(); });
    }
  }
}

void SceneGraph::FreeRetired() {
  while (!m_Retired.empty()) {  // a destructor may destroy other objects
    std::erase(m_Components, nullptr);
    // The list is emptied before its objects are freed, so a destructor that retires another
    // object adds to a fresh list, and the loop runs again.
    std::exchange(m_Retired, {}).clear();
  }
}

void SceneGraph::Shutdown() {
  // Live components hear OnQuit before the shutdown destroys anything, disabled ones and ones
  // never started included.
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    if (Component* component = m_Components[i].Get()) EngineLog::Guard([&] { component->OnQuit(); });
  }
  // Newest first, as what came later may rely on what came before.
  for (auto roots = Roots(); !roots.empty(); roots.pop_back()) Object::Destroy(roots.back());
  while (!m_Objects.empty()) Object::Destroy(m_Objects.rbegin()->second.get());
}

}  // namespace NkHost
