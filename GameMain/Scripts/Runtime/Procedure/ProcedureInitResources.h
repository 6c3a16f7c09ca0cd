#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Begins the offline road, which plays the last version whose files were all there.
class ProcedureInitResources final : public NkHost::ProcedureBase {
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  bool m_InitResourcesComplete = false;
};

}  // namespace NkGame
