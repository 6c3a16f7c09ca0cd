#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Removes the files of earlier versions, and moves on whether or not that worked.
class ProcedureClearCache final : public NkHost::ProcedureBase {
  void OnEnter() override;

  NkBase::Task<> ClearCache();
};

}  // namespace NkGame
