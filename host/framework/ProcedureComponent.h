#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "foundation/ListenerList.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/ProcedureBase.h"

namespace NkHost {

/// One procedure of each type. The first is the entrance.
using ProcedureList = std::vector<std::unique_ptr<ProcedureBase>>;

template <std::derived_from<ProcedureBase>... Procedures>
ProcedureList MakeProcedures() {
  ProcedureList procedures;
  (procedures.push_back(ProcedureBase::Make<Procedures>()), ...);
  return procedures;
}

/// The game's top-level state machine. It enters the entrance procedure in its first update, by when every
/// component of that frame has started.
class ProcedureComponent final : public FrameworkComponent {
 public:
  explicit ProcedureComponent(ProcedureList procedures);

  /// Null until the entrance procedure is entered.
  ProcedureBase* CurrentProcedure() const { return m_Current; }

  template <std::derived_from<ProcedureBase> T>
  bool IsIn() const {
    return dynamic_cast<T*>(m_Current) != nullptr;
  }

  /// Told of each procedure that has become the current one, just before its OnEnter.
  NkBase::ListenerList<const ProcedureBase&> procedureEntered;

 private:
  friend class ProcedureBase;

  void OnUpdate() override;
  void OnDestroy() override;

  void RequestChange(const ProcedureBase& sender, std::type_index type);
  void ApplyChanges();

  template <class Hook>
  void RunHook(Hook hook);

  ProcedureList m_Procedures;
  ProcedureBase* m_Current = nullptr;
  ProcedureBase* m_Next = nullptr;
  std::size_t m_Initialized = 0;  // how many have had their OnInit
  std::int64_t m_EnteredInFrame = 0;
  bool m_Entered = false;  // the current procedure has had its OnEnter, and not yet its OnLeave
  bool m_InHook = false;
};

}  // namespace NkHost
