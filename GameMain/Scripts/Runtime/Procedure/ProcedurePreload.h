#pragma once

#include <string>

#include "foundation/OrderedMap.h"
#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// The offline road's gate: waits for the configs, data tables and dictionaries whose loads carry a pointer
/// to this procedure for their user data, typed as its own class, as ProcedurePreload or as ProcedureBase.
/// The launcher itself asks for none.
class ProcedurePreload : public NkHost::ProcedureBase {
 protected:
  void OnEnter() override;

  /// Whether each asset has been loaded, by name. Emptied on entering.
  NkBase::OrderedMap<std::string, bool> m_LoadedFlag;

 private:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

  template <class Visit>
  void ForEachHandler(Visit visit);
  template <class Event>
  void OnLoadSuccess(const Event& event);
  template <class Event>
  void OnLoadFailure(const Event& event);

  bool m_InitConfigXml = false;
};

}  // namespace NkGame
