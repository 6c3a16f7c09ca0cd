/*
 * Attaches components to a scene object and takes them down with it. Attach sets the owner and
 * schedules the component before its callbacks run, so OnCreate can rely on both. Teardown
 * destroys the children before the object's own components.
 */
#include "host/engine/SceneObject.h"

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkHost {

std::vector<Handle<Component>> SceneObject::Components() const {
  std::vector<Handle<Component>> alive = m_Components;
  std::erase(alive, nullptr);
  return alive;
}

void SceneObject::Attach(Component& component) {
  component.m_Owner = this;
  component.SetName(Name());
  std::erase(m_Components, nullptr);
  m_Components.emplace_back(&component);
  Engine::Scene().Schedule(component);
  EngineLog::Guard([&] { component.OnCreate(); });
  if (component.Enabled()) EngineLog::Guard([&] { component.OnEnable(); });
}

void SceneObject::Teardown() {
  if (m_Transform) {
    for (const Handle<Transform>& child : m_Transform->Children()) {
      if (child) Destroy(child->Owner());
    }
  }
  // Last first, so that the transform outlasts the components that may still read it.
  while (!m_Components.empty()) {
    const Handle<Component> last = m_Components.back();
    Destroy(last);
    // A callback run by Destroy may have added to the list, so this component need not be the last
    // entry any more.
    std::erase_if(m_Components, [&](const Handle<Component>& component) { return component == last; });
  }
}

}  // namespace NkHost
