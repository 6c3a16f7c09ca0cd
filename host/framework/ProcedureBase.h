#pragma once

#include <concepts>
#include <typeindex>

#include "foundation/Task.h"

namespace NkHost {

class ProcedureComponent;

/// A state of ProcedureComponent, which owns it. What a hook lets escape is logged, and the procedures go on.
class ProcedureBase {
 public:
  ProcedureBase(const ProcedureBase&) = delete;
  ProcedureBase& operator=(const ProcedureBase&) = delete;
  virtual ~ProcedureBase() = default;

 protected:
  ProcedureBase() = default;

  /// Once, before the entrance procedure is entered.
  virtual void OnInit() {}
  virtual void OnEnter() {}
  /// Every frame after the one in which it was entered, with that frame's game time and real time.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  /// Once for each OnEnter.
  virtual void OnLeave(bool /*isShutdown*/) {}
  /// Once at shutdown, if OnInit has run.
  virtual void OnDestroy() {}

  /// Leaves this procedure and enters T, which may be this one again. Hooks never nest: inside a hook the
  /// change waits until the hook returns, and the last request holds; elsewhere it happens at once.
  ///
  /// Only the current procedure is heard, so a late callback cannot throw the game back. Throws
  /// FrameworkError when the component has no T.
  template <std::derived_from<ProcedureBase> T>
  void ChangeState() {
    RequestChange(typeid(T));
  }

  /// Keeps a coroutine that uses this procedure. If it is still waiting at shutdown, it is destroyed.
  void StartRoutine(NkBase::Task<> routine);

 private:
  friend class ProcedureComponent;

  void RequestChange(std::type_index type);

  ProcedureComponent* m_Owner = nullptr;
};

}  // namespace NkHost
