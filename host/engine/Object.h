#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "host/engine/Handle.h"

namespace NkHost {

/// Something that the engine owns from Create until Destroy or shutdown: a scene object, a component, an
/// asset.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// For assets. Scene objects come from SceneObject::Create, components from SceneObject::AddComponent.
  template <std::derived_from<Object> T, class... Args>
  static Handle<T> Create(Args&&... args) {
    [[maybe_unused]] static const bool known = (KnowHandle(typeid(Handle<T>), &HandleIn<T>), true);
    return &static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The object that `value` holds a handle to: a Handle<Object>, or a Handle<T> of any T that Create has
  /// made an object of. Null for anything else.
  static Handle<Object> HeldBy(const std::any& value);

  /// Runs the object's destroy callbacks, after which every handle to it is dead. Its memory stays until
  /// the end of the frame, so a running member function may destroy its own object. Does nothing when the
  /// object is absent or already being destroyed.
  static void Destroy(const Handle<Object>& object);

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  /// Unique in the process, and never 0.
  std::int32_t InstanceId() const { return m_InstanceId; }

 protected:
  explicit Object(std::string name = {});

  /// Runs once, while handles still reach the object.
  virtual void Teardown() {}
  bool IsBeingDestroyed() const { return m_BeingDestroyed; }

 private:
  template <class>
  friend class Handle;

  static Object& Adopt(std::unique_ptr<Object> object);
  std::weak_ptr<const void> Life() const { return m_Life; }

  template <class T>
  static Handle<Object> HandleIn(const std::any& value) {
    return std::any_cast<const Handle<T>&>(value);
  }
  /// Teaches HeldBy a type of handle.
  static void KnowHandle(std::type_index type, Handle<Object> (*read)(const std::any& value));

  std::string m_Name;
  std::int32_t m_InstanceId;
  bool m_BeingDestroyed = false;
  std::shared_ptr<const void> m_Life = std::make_shared<char>();  // handles watch it expire
};

}  // namespace NkHost
