#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Component.h"
#include "host/engine/Transform.h"

namespace NkHost {

/// A named node of the scene that carries components. Destroying it destroys them and its children.
class SceneObject final : public Object {
  struct Key {};  // keeps the constructor to Create

 public:
  SceneObject(Key, std::string name) : Object(std::move(name)) {}

  /// A root object. A UI element is made with RectTransform for T.
  template <std::derived_from<Transform> T = Transform>
  static Handle<SceneObject> Create(std::string name) {
    const Handle<SceneObject> object = Object::Create<SceneObject>(Key{}, std::move(name));
    object->m_Transform = object->AddComponent<T>();
    return object;
  }

  Handle<Transform> GetTransform() const { return m_Transform; }

  /// Constructs a T from the arguments, and runs its OnCreate and OnEnable.
  template <std::derived_from<Component> T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    const Handle<T> component = Object::Create<T>(std::forward<Args>(args)...);
    Attach(*component);
    return component;
  }

  /// The first component that is a T, if any.
  template <std::derived_from<Component> T>
  Handle<T> GetComponent() const {
    for (const Handle<Component>& component : m_Components) {
      if (Handle<T> found = component.As<T>()) return found;
    }
    return nullptr;
  }

  template <std::derived_from<Component> T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  /// A copy, in the order they were added. A component may be destroyed before its turn comes.
  std::vector<Handle<Component>> Components() const;

  /// Whether this root object stays when a scene replaces the current one.
  bool SurvivesSceneLoads() const { return m_SurvivesSceneLoads; }
  void SetSurvivesSceneLoads(bool survives) { m_SurvivesSceneLoads = survives; }

 private:
  void Attach(Component& component);
  void Teardown() override;

  Handle<Transform> m_Transform;
  std::vector<Handle<Component>> m_Components;
  bool m_SurvivesSceneLoads = false;
};

}  // namespace NkHost
