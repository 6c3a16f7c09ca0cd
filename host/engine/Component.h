#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Task.h"
#include "host/engine/Object.h"

namespace NkHost {

class SceneObject;

/// Behaviour attached to a scene object. The engine logs what a callback lets escape and goes on.
class Component : public Object {
 public:
  ~Component() override;

  /// The scene object that carries it, from OnCreate on.
  Handle<SceneObject> Owner() const { return m_Owner; }

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);

  /// Keeps a coroutine that is to end with this component: if it is still waiting then, it is destroyed.
  /// The coroutine that it awaits is not, so one that uses this component must be kept here too. An error is
  /// logged when it happens.
  void StartRoutine(NkBase::Task<> routine);

 protected:
  Component() = default;

  /// Inside AddComponent.
  virtual void OnCreate() {}
  /// After OnCreate, and whenever it is enabled again.
  virtual void OnEnable() {}
  /// Once, at the beginning of the first frame that finds it enabled.
  virtual void OnStart() {}
  /// Every frame while started and enabled, in the order the components were added.
  virtual void OnUpdate() {}
  /// Likewise, once every OnUpdate has run and the frame's waits have been resumed.
  virtual void OnLateUpdate() {}
  /// A message sent to the scene object. Says whether this component knows it.
  virtual bool OnMessage(std::string_view /*name*/, const std::string& /*payload*/) { return false; }
  /// When the engine shuts down, before anything is destroyed.
  virtual void OnQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class SceneGraph;

  void Teardown() final;
  void AbandonRoutines();

  Handle<SceneObject> m_Owner;
  bool m_Enabled = true;
  bool m_Started = false;
  std::vector<NkBase::Task<>> m_Routines;
};

}  // namespace NkHost
