#pragma once

#include <any>
#include <concepts>
#include <memory>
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

  /// A T that knows its own class, as MakeProcedures makes each procedure.
  template <std::derived_from<ProcedureBase> T>
  static std::unique_ptr<T> Make() {
    auto procedure = std::make_unique<T>();
    static_cast<ProcedureBase&>(*procedure).m_PointeeAsMade = &Pointee<T>;
    return procedure;
  }

  /// Whether the user data of a request is a pointer to this procedure, const or not: as a ProcedureBase, as
  /// the class that Make made it as, or as one of `Classes`. A procedure tags its requests with `this` to
  /// know their answers.
  template <std::derived_from<ProcedureBase>... Classes>
  bool IsPointedToBy(const std::any& userData) const {
    return ((Pointee<Classes>(userData) == this) || ... ||
            (Pointee<ProcedureBase>(userData) == this || m_PointeeAsMade(userData) == this));
  }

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

  /// The procedure that user data holding a T* or a const T* points to, or null.
  template <class T>
  static const ProcedureBase* Pointee(const std::any& userData) {
    if (const auto* held = std::any_cast<T*>(&userData)) return *held;
    if (const auto* held = std::any_cast<const T*>(&userData)) return *held;
    return nullptr;
  }

  ProcedureComponent* m_Owner = nullptr;
  const ProcedureBase* (*m_PointeeAsMade)(const std::any&) = &Pointee<ProcedureBase>;
};

}  // namespace NkHost
